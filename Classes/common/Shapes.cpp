/*
 * Computes angles, crossings and curve points from plain coordinates, without any state. The two
 * angle functions share one measure of how far a line leans from the vertical, and the polygon
 * test reduces to segment tests, which in turn reduce to the turning direction of three points.
 */
#include "common/Shapes.h"

#include <algorithm>

namespace vorlisk {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float QuarterTurn = 90;
constexpr float FullTurn = 360;

/// How far the line leans from the vertical, from -90 to 90 degrees.
float leanOf(Vec2 line) {
    // Equal points would give 0 / 0, hence the special case. A horizontal line divides by zero to
    // infinity, whose arctangent is a proper 90 or -90 degrees.
    return line == Vec2{} ? 0 : std::atan(line.x / line.y) * DegreesPerRadian;
}

} // namespace

Rect RectIntersection(const Rect& a, const Rect& b) {
    return a.intersection(b);
}

Vec2 PointFromEndOfLine(Vec2 a, Vec2 b, float distance) {
    const float length = a.distanceTo(b);
    // From (0, 0) through (3, 4) with distance 10, the length is 5 and the result is (9, 12).
    return length > 0 ? b + (b - a) * distance / length : b;
}

float angleFromLine(Vec2 a, Vec2 b) {
    return leanOf(b - a) + QuarterTurn;
}

float angleBird(Vec2 a, Vec2 b) {
    const Vec2 line = b - a;
    const bool risesToTheRight = (line.x > 0 && line.y > 0) || (line.x < 0 && line.y < 0);
    const float angle = leanOf(line) + (risesToTheRight ? -QuarterTurn : QuarterTurn);
    // A line of (1, 1) leans 45 degrees, becomes -45 and ends as 315.
    return angle < 0 ? angle + FullTurn : angle;
}

bool ccw(Vec2 a, Vec2 b, Vec2 c) {
    // Compares two slopes by cross-multiplying, which avoids dividing by zero. Three points on one
    // line count as not counter-clockwise.
    return (c.y - a.y) * (b.x - a.x) > (b.y - a.y) * (c.x - a.x);
}

bool linesIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // Segments cross when each has its ends on different sides of the other. Two that overlap
    // along one line give false throughout and so do not cross.
    return ccw(p1, p3, p4) != ccw(p2, p3, p4) && ccw(p1, p2, p3) != ccw(p1, p2, p4);
}

bool polygonsIntersect(std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // The remainder joins the last corner to the first. An empty polygon never gets here,
            // so it is not divided by zero.
            if (linesIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) {
                return true;
            }
        }
    }
    return false;
}

int findSide(double x1, double y1, double x2, double y2, double px, double py) {
    const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    // The difference of two comparisons is the sign: 1, 0 or -1.
    return (cross > 0) - (cross < 0);
}

Vec2 getQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, int segments, float t) {
    if (static_cast<float>(segments) <= t) {
        return destination;
    }
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    const float s = 1 - t;
    return origin * (s * s) + control * (2 * s * t) + destination * (t * t);
}

Vec2 getCubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments, float t) {
    if (static_cast<float>(segments) <= t) {
        return p3;
    }
    const float s = 1 - t;
    return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
}

} // namespace vorlisk
