/*
 * Creates plain nodes and maps the property names that nodes have in common to their setters, with
 * one handler for each kind of value. A handler tries its names in turn and returns whether one
 * matched; false lets the reader go on to the next kind.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Stage.h"

namespace engine {

Node* NodeLoader::createNode(Node*, LayoutReader&) {
    return Node::create();
}

SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(std::string_view value, LayoutReader& reader) {
    // An empty value stands for no frame, and does not reach the reader.
    return value.empty() ? nullptr : reader.locatePicture(value).load();
}

bool NodeLoader::onHandlePropTypePoint(Node& node, const Property<Vec2>& property) {
    return property.to("position", node, &Node::setPosition) ||
           property.to("anchorPoint", node, &Node::setAnchorPoint);
}

bool NodeLoader::onHandlePropTypeSize(Node& node, const Property<Size>& property) {
    return property.to("contentSize", node, &Node::setContentSize);
}

bool NodeLoader::onHandlePropTypeFloat(Node& node, const Property<float>& property) {
    return property.to("scale", [&](float scale) { node.setScale(scale); }) ||
           property.to("scaleX", node, &Node::setScaleX) ||
           property.to("scaleY", node, &Node::setScaleY) ||
           property.to("rotation", node, &Node::setRotation);
}

bool NodeLoader::onHandlePropTypeInteger(Node& node, const Property<int>& property) {
    return property.to("tag", node, &Node::setTag);
}

bool NodeLoader::onHandlePropTypeCheck(Node& node, const Property<bool>& property) {
    return property.to("visible", node, &Node::setVisible) ||
           property.to("ignoreAnchorForPosition", node, &Node::setIgnoreAnchorForPosition);
}

// The reader adds a node to its parent before it applies properties, so only a root read without a
// parent is measured against the window.
Size getContainerSize(const Node& node) {
    return node.getParent() ? node.getParent()->getContentSize() : stage().getWindowSize();
}

} // namespace engine
