#pragma once

#include <cmath>

namespace engine {

/// The nearest whole pixel.
inline int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

} // namespace engine
