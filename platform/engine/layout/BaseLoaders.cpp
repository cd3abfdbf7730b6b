/*
 * Creates nodes for a layout and applies its properties to them, with one loader for each kind of
 * node. A handler offers the property to setters by name and returns whether one took it. Handlers
 * receive a plain `Node` and cast it without a check, so they rely on `createNode` of the same
 * loader, or of one derived from it, having made a node of the fitting class.
 */
#include "engine/layout/BaseLoaders.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/ui/Menu.h"

namespace engine {

bool TintedNodeLoader::onHandlePropTypeByte(Node& node, const Property<std::uint8_t>& property) {
    return property.to("opacity", node, &Node::setOpacity);
}

bool TintedNodeLoader::onHandlePropTypeColor3(Node& node, const Property<Color3>& property) {
    return property.to("color", node, &Node::setColor);
}

bool TintedNodeLoader::onHandlePropTypeCheck(Node& node, const Property<bool>& property) {
    // The names are tried in turn until one matches. Any other goes on to `NodeLoader`, without
    // which the checks handled there would be lost for tinted nodes.
    return property.to("cascadeColorEnabled", node, &Node::setCascadeColor) ||
           property.to("cascadeOpacityEnabled", node, &Node::setCascadeOpacity) ||
           NodeLoader::onHandlePropTypeCheck(node, property);
}

Node* SpriteLoader::createNode(Node*, LayoutReader&) {
    return Sprite::create();
}

bool SpriteLoader::onHandlePropTypeSpriteFrame(Node& node, const Property<SpriteFrame*>& property) {
    return property.to("spriteFrame", [&](SpriteFrame* frame) {
        // A size that came before the picture holds, as one that comes after it does.
        const Size given = node.getContentSize();
        static_cast<Sprite&>(node).setSpriteFrame(frame);
        // A default size counts as not given, and the sprite then keeps the size that it has after
        // `setSpriteFrame`. A size of 40 by 30 that was set earlier is put back.
        if (given != Size{}) {
            node.setContentSize(given);
        }
    });
}

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader&) {
    return Scale9Sprite::create();
}

Node* ColorLayerLoader::createNode(Node*, LayoutReader&) {
    return ColorLayer::create(Black);
}

Node* LabelLoader::createNode(Node*, LayoutReader&) {
    return Label::create();
}

bool LabelLoader::onHandlePropTypeFloatScale(Node& node, const Property<float>& property) {
    return property.to("fontSize", static_cast<Label&>(node), &Label::setFontSize);
}

bool LabelLoader::onHandlePropTypeText(Node& node, const Property<std::string>& property) {
    return property.to("string", static_cast<Label&>(node), &Label::setString);
}

bool LabelLoader::onHandlePropTypeFontTTF(Node& node, const Property<std::string>& property) {
    auto& label = static_cast<Label&>(node);
    return property.to("fontName", [&](const std::string& file) {
        // The font is set as file and size together, so the current size is passed along.
        // Otherwise a fontSize that came before the fontName would be lost.
        label.setFont({file, label.getFont().size});
    });
}

Node* MenuLoader::createNode(Node*, LayoutReader&) {
    return Menu::create();
}

} // namespace engine
