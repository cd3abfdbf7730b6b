#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new`, which the benchmark program replaces.
std::size_t countAllocations();

} // namespace bench
