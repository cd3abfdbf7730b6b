/*
 * Limits the drawing of a node's children to a rectangle, or draws as a plain node when clipping
 * is off. The clipping branch bypasses Node::visit, so it has to test visibility itself.
 */
#include "engine/render/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    auto* node = make<ClippingRectangleNode>();
    node->region_ = region;
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!clipping_) {
        Node::visit(renderer, parentToWorld);
    } else if (isVisible()) {
        const Transform nodeToWorld = parentToWorld * getTransformToParent();
        renderer.clipToRect(nodeToWorld.applyToRect(region_),
                            [&] { drawWithChildren(renderer, nodeToWorld); });
    }
}

} // namespace engine
