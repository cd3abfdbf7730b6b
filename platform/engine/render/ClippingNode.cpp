/*
 * Draws a node's children through a stencil, handing the renderer one callback for the shape and
 * one for the content. The stencil is visited with this node's transform as its parent's, so it
 * moves along.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->stencil_ = stencil;
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Transform nodeToWorld = parentToWorld * getTransformToParent();
    const auto drawShape = [&] {
        if (stencil_) {
            stencil_->visit(renderer, nodeToWorld);
        }
    };
    renderer.clipToStencil({drawShape, inverted_, alphaThreshold_},
                           [&] { drawWithChildren(renderer, nodeToWorld); });
}

} // namespace engine
