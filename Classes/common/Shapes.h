#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <vector>

/// The plane geometry that the match world shares.
namespace vorlisk {

using Polygon = std::vector<engine::Vec2>;

/// The overlap. Its width or height is zero or negative when there is none.
engine::Rect RectIntersection(const engine::Rect& a, const engine::Rect& b);

/// The point so far beyond `b` on the line from `a` through `b`; `b` when the two are equal.
engine::Vec2 PointFromEndOfLine(engine::Vec2 a, engine::Vec2 b, float distance);

/// The rotation, in degrees, that lays a picture along the line.
float angleFromLine(engine::Vec2 a, engine::Vec2 b);
/// The rotation of a bird that flies from `a` to `b`, from 0 to 360 degrees.
float angleBird(engine::Vec2 a, engine::Vec2 b);

/// Whether the three points turn counter-clockwise.
bool ccw(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
/// Whether the segment from `p1` to `p2` crosses the one from `p3` to `p4`.
bool linesIntersect(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);
/// Whether any two edges cross. A polygon wholly inside the other does not count.
bool polygonsIntersect(std::span<const engine::Vec2> a, std::span<const engine::Vec2> b);
/// 1 when the point lies to the left of the line, -1 to the right and 0 on it.
int findSide(double x1, double y1, double x2, double y2, double px, double py);

engine::Vec2 getQuadBezier(engine::Vec2 origin, engine::Vec2 control, engine::Vec2 destination,
                           int segments, float t);
engine::Vec2 getCubicBezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                            int segments, float t);

} // namespace vorlisk
