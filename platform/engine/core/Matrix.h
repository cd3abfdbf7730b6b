#pragma once

#include <array>

namespace engine {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// A 4 x 4 matrix, stored by columns as shaders take it: `m[column * 4 + row]`.
struct Matrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix translation(Vec3 offset);
    static Matrix scaling(Vec3 factors);
    /// A right-handed turn about an axis.
    static Matrix rotation(Vec3 axis, float radians);
    static Matrix orthographic(float left, float right, float bottom, float top);

    /// The matrix that applies `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const;
    Vec3 apply(Vec3 point) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace engine
