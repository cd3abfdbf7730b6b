#include "QXNodeV3Loader.h"

namespace qx {

bool NodeV3Loader::onHandlePropTypeInteger(Node& node, const Property<int>& property) {
    const auto setZOrder = [&](int zOrder) {
        if (overridesZOrder_) {
            node.setZOrder(zOrder);
        }
    };
    return property.to("localZOrder", setZOrder) ||
           NodeLoader::onHandlePropTypeInteger(node, property);
}

bool NodeV3Loader::onHandlePropTypeCheck(Node& node, const Property<bool>& property) {
    return property.to("localZOrderOverridden", overridesZOrder_) ||
           property.to("cascadeColorEnabled", node, &Node::setCascadeColor) ||
           property.to("cascadeOpacityEnabled", node, &Node::setCascadeOpacity) ||
           NodeLoader::onHandlePropTypeCheck(node, property);
}

bool NodeV3Loader::onHandlePropTypeByte(Node& node, const Property<std::uint8_t>& property) {
    return property.to("opacity", node, &Node::setOpacity) ||
           NodeLoader::onHandlePropTypeByte(node, property);
}

bool NodeV3Loader::onHandlePropTypeColor3(Node& node, const Property<engine::Color3>& property) {
    return property.to("color", node, &Node::setColor) ||
           NodeLoader::onHandlePropTypeColor3(node, property);
}

} // namespace qx
