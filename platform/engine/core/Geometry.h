#pragma once

#include <array>
#include <cmath>

namespace engine {

/// A point or a displacement, in points, with y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    float length() const { return std::sqrt(dot(*this)); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction with length one; zero stays zero.
    Vec2 normalized() const;
};

/// The usual anchor points.
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
} // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(anchor::Center); }
};

/// An upright rectangle from its bottom left corner. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height)
        : origin{x, y}, size{width, height} {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    /// Anticlockwise from the bottom left.
    constexpr std::array<Vec2, 4> corners() const {
        return {origin, Vec2{right(), bottom()}, Vec2{right(), top()}, Vec2{left(), top()}};
    }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    /// Rectangles that only touch intersect too: a body at rest on a floor must still find it.
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
               other.bottom() <= top();
    }

    /// The smallest rectangle around both.
    Rect united(const Rect& other) const;
    /// What both cover. Where they don't overlap, a side is zero or negative.
    Rect intersection(const Rect& other) const;
};

/// A 2D affine transform, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by an angle in degrees, then moves to the position.
    static Transform placing(Vec2 position, float rotation, Vec2 scale);

    constexpr Vec2 applyToDirection(Vec2 direction) const {
        return xAxis * direction.x + yAxis * direction.y;
    }
    constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    /// The upright rectangle around the transformed one.
    Rect applyToRect(const Rect& rect) const;

    /// The transform that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }

    /// A transform that flattens the plane has no inverse; what it gives then hits nothing.
    Transform inverted() const;
};

} // namespace engine
