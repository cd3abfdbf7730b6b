#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vorlisk {

/// The sum, stopped at the ends of the range of int. For amounts that come from the network.
constexpr int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

/// Uniform from the smaller of the two up to `b`, from the engine's shared random engine.
int randomFromMinToMax(int a, int b);

} // namespace vorlisk
