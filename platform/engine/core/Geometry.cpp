/*
 * Holds the longer calculations on vectors, rectangles and affine transforms.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2{};
}

Rect Rect::united(const Rect& other) const {
    const float x = std::min(left(), other.left());
    const float y = std::min(bottom(), other.bottom());
    return {x, y, std::max(right(), other.right()) - x, std::max(top(), other.top()) - y};
}

// Spans of 0 to 10 and 15 to 20 give a left edge of 15 and a width of 10 - 15 = -5.
Rect Rect::intersection(const Rect& other) const {
    const float x = std::max(left(), other.left());
    const float y = std::max(bottom(), other.bottom());
    return {x, y, std::min(right(), other.right()) - x, std::min(top(), other.top()) - y};
}

Transform Transform::placing(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Clockwise with y upwards: at 90 degrees the x axis points to (0, -1) and the y axis to (1,
    // 0).
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::applyToRect(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // An axis that points left or down moves the lowest corner away from the transformed origin.
    const Vec2 toLowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + toLowest,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverted() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float Far = std::numeric_limits<float>::max();
        // With both axes zero, every point lands on the same far one.
        return {{}, {}, {Far, Far}};
    }
    Transform inverse{
        Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse must take the old origin to zero. Scaling by 2 and moving by 6 inverts to
    // halving and moving by -3, so 8 returns to 1.
    inverse.origin = -inverse.applyToDirection(origin);
    return inverse;
}

} // namespace engine
