#pragma once

#include <random>

namespace engine {

/// The random engine that the whole game shares. Seeding it makes a run repeatable. Main thread
/// only.
std::mt19937& randomEngine();

/// Uniform from `low` to `high`, both included.
int randomInt(int low, int high);

/// One 32-bit output of the engine divided by 2^32.
float randomUnit();

} // namespace engine
