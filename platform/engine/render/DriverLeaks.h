#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

/// Hides from the leak checker what this thread allocates while it lives. Mesa allocates about 7 kB
/// for a context and its first draw call, and unloads its modules without freeing them. Nothing of
/// our own may allocate in such a scope.
#ifdef __SANITIZE_ADDRESS__
using DriverLeakScope = __lsan::ScopedDisabler;
#else
struct DriverLeakScope {};
#endif

} // namespace engine
