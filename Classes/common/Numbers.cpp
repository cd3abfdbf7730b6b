/*
 * Draws a random int; reversed bounds such as 5 and 3 collapse to 3.
 */
#include "common/Numbers.h"

#include "engine/core/Random.h"

namespace vorlisk {

int randomFromMinToMax(int a, int b) {
    return engine::randomInt(std::min(a, b), b);
}

} // namespace vorlisk
