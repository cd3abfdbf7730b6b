/*
 * Creates a clipping rectangle node for a layout, and sets its clipping region and switch from the
 * properties read. Properties not claimed here go on to NodeV3Loader.
 */
#include "QXClippingRectangleNodeLoader.h"

#include "engine/render/ClippingRectangleNode.h"

namespace qx {

using engine::ClippingRectangleNode;

engine::Node* ClippingRectangleNodeLoader::createNode(Node*, engine::LayoutReader&) {
    return ClippingRectangleNode::create();
}

bool ClippingRectangleNodeLoader::onHandlePropTypeSize(Node& node,
                                                       const Property<engine::Size>& property) {
    // The cast relies on createNode() above, so a subclass that creates another type of node must
    // override this handler as well.
    auto& clip = static_cast<ClippingRectangleNode&>(node);
    // Passed on even when claimed: the base sets the size itself.
    property.to("contentSize", [&](engine::Size size) { clip.setClippingRegion({{}, size}); });
    return NodeV3Loader::onHandlePropTypeSize(node, property);
}

bool ClippingRectangleNodeLoader::onHandlePropTypeCheck(Node& node,
                                                        const Property<bool>& property) {
    auto& clip = static_cast<ClippingRectangleNode&>(node);
    // Unlike the size, a claimed switch ends here, and the base is not asked.
    return property.to("clippingEnabled", clip, &ClippingRectangleNode::setClippingEnabled) ||
           NodeV3Loader::onHandlePropTypeCheck(node, property);
}

} // namespace qx
