/*
 * Draws random numbers from one shared generator, seeded by the system on first use.
 */
#include "engine/core/Random.h"

#include "engine/core/Assert.h"

namespace engine {

std::mt19937& randomEngine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int randomInt(int low, int high) {
    if (!ENGINE_ASSERT(low <= high)) {
        return low;
    }
    return std::uniform_int_distribution(low, high)(randomEngine());
}

float randomUnit() {
    // The cast rounds to a float's 24 bits, so 4294967295 becomes 2^32 and the result can be
    // exactly 1.
    return static_cast<float>(randomEngine()()) / 0x1p32f;
}

} // namespace engine
