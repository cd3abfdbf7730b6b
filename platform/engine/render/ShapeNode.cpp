/*
 * Collects convex outlines in the node's space and fills them in the order they were added. The
 * node's displayed colour is multiplied in at drawing time, so changing it also tints shapes added
 * earlier.
 */
#include "engine/render/ShapeNode.h"

#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {

ShapeNode* ShapeNode::create() {
    return makeInitialized<ShapeNode>();
}

void ShapeNode::addRect(const Rect& rect, Color4 color) {
    const auto corners = rect.corners();
    shapes_.push_back({{corners.begin(), corners.end()}, color});
}

void ShapeNode::addCircle(Vec2 center, float radius, int segments, Color4 color) {
    Shape circle{{}, color};
    for (int i = 0; i < segments; ++i) {
        // Four segments give corners at 0, 90, 180 and 270 degrees; the first isn't repeated.
        const float angle = 2 * std::numbers::pi_v<float> * i / segments;
        circle.corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    shapes_.push_back(std::move(circle));
}

void ShapeNode::draw(Renderer& renderer, const Transform& nodeToWorld) {
    for (const Shape& shape : shapes_) {
        renderer.fillConvexPolygon(nodeToWorld, shape.corners, shape.color * getDisplayedColor());
    }
}

} // namespace engine
