/*
 * Converts lengths between design points, pixels and dp, and rotations and scales between nodes.
 * Lengths go through pixels as the common unit. Rotations add up and scales multiply along the
 * chain of parents, and the way into a node undoes the sum or product of that chain.
 */
#include "common/Units.h"

#include "engine/scene/Stage.h"
#include "services/PlatformAgent.h"

namespace vorlisk {

using engine::Node;

namespace {

float getPixelRatio() {
    const auto& stage = engine::stage();
    // Only the widths count: a frame 1440 wide over a window 720 wide gives 2 pixels per point.
    return stage.getView()->getFrameSize().width / stage.getWindowSize().width;
}

} // namespace

float convertPointToPixel(float points) {
    return points * getPixelRatio();
}

float convertPixelToPoint(float pixels) {
    return pixels / getPixelRatio();
}

float convertPointToDp(float points) {
    return convertPixelToDp(convertPointToPixel(points));
}

float convertDpToPoint(float dp) {
    return convertPixelToPoint(convertDpToPixel(dp));
}

float convertDpToPixel(float dp) {
    return dp * PlatformAgent::getInstance()->getDipScale();
}

float convertPixelToDp(float pixels) {
    return pixels / PlatformAgent::getInstance()->getDipScale();
}

float convertToAncestorRotation(const Node* node, const Node* ancestor, float rotation) {
    // The node's own rotation is included, the ancestor's is not. With a null ancestor, or one
    // that is not on the chain, the walk goes up to the root.
    for (; node && node != ancestor; node = node->getParent()) {
        rotation += node->getRotation();
    }
    return rotation;
}

float convertToWorldRotation(const Node* node, float rotation) {
    return convertToAncestorRotation(node, nullptr, rotation);
}

float convertToNodeRotation(const Node* node, float rotation) {
    // Starting from 0 gives the chain's own sum. If the node has 30 and its parent 20, a world
    // rotation of 90 becomes 40 inside the node.
    return rotation - convertToWorldRotation(node, 0);
}

float convertToAncestorScale(const Node* node, const Node* ancestor, float scale) {
    for (; node && node != ancestor; node = node->getParent()) {
        scale *= node->getScale();
    }
    return scale;
}

float convertToWorldScale(const Node* node, float scale) {
    return convertToAncestorScale(node, nullptr, scale);
}

float convertToNodeScale(const Node* node, float scale) {
    // No node on the chain may have a scale of 0, since the product is the divisor.
    return scale / convertToWorldScale(node, 1);
}

} // namespace vorlisk
