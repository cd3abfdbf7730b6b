#include "QXUiButtonLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/ui/Button.h"

namespace qx {

using engine::Button;

engine::Node* UiButtonLoader::createNode(Node*, engine::LayoutReader&) {
    return Button::create();
}

engine::SpriteFrame* UiButtonLoader::parsePropTypeSpriteFrame(std::string_view value,
                                                              engine::LayoutReader& reader) {
    if (!spriteFrameEnabled_) {
        return nullptr;
    }
    // An empty name is kept too, so that the button gets no picture and not another node's.
    texture_ = reader.locatePicture(value);
    // The button reports a picture that is missing when it loads it.
    return texture_.exists() ? texture_.load() : nullptr;
}

bool UiButtonLoader::onHandlePropTypePoint(Node& node, const Property<engine::Vec2>& property) {
    auto& button = static_cast<Button&>(node);
    return property.to("titleAnchorPoint", *button.getTitleRenderer(), &Node::setAnchorPoint) ||
           property.to("titleOffset", button, &Button::setTitleOffset) ||
           UiWidgetLoader::onHandlePropTypePoint(node, property);
}

bool UiButtonLoader::onHandlePropTypeFloat(Node& node, const Property<float>& property) {
    auto& button = static_cast<Button&>(node);
    return property.to("zoomScale", button, &Button::setZoomScale) ||
           UiWidgetLoader::onHandlePropTypeFloat(node, property);
}

bool UiButtonLoader::onHandlePropTypeFloatScale(Node& node, const Property<float>& property) {
    auto& button = static_cast<Button&>(node);
    engine::Label& title = *button.getTitleRenderer();
    const auto setOutlineSize = [&](float size) {
        title.enableOutline(title.getPaint().outlineColor, size);
    };
    return property.to("titleFontSize", button, &Button::setTitleFontSize) ||
           property.to("titleFitWidth", button, &Button::setTitleFitWidth) ||
           property.to("titleOutlineSize", setOutlineSize) ||
           UiWidgetLoader::onHandlePropTypeFloatScale(node, property);
}

bool UiButtonLoader::onHandlePropTypeCheck(Node& node, const Property<bool>& property) {
    auto& button = static_cast<Button&>(node);
    return property.to("pressedActionEnabled", button, &Button::setPressedActionEnabled) ||
           property.to("scale9Enabled", button, &Button::setScale9Enabled) ||
           property.to("normalSpriteFrameEnabled", spriteFrameEnabled_) ||
           property.to("pressedSpriteFrameEnabled", spriteFrameEnabled_) ||
           property.to("disabledSpriteFrameEnabled", spriteFrameEnabled_) ||
           UiWidgetLoader::onHandlePropTypeCheck(node, property);
}

bool UiButtonLoader::onHandlePropTypeSpriteFrame(Node& node,
                                                 const Property<engine::SpriteFrame*>& property) {
    auto& button = static_cast<Button&>(node);
    const auto loadFor = [&](Button::State state) {
        return [this, &button, state](engine::SpriteFrame*) {
            if (spriteFrameEnabled_) {
                button.loadTexture(state, texture_.name, texture_.kind);
            }
        };
    };
    return property.to("normalSpriteFrame", loadFor(Button::State::Normal)) ||
           property.to("pressedSpriteFrame", loadFor(Button::State::Pressed)) ||
           property.to("disabledSpriteFrame", loadFor(Button::State::Disabled)) ||
           UiWidgetLoader::onHandlePropTypeSpriteFrame(node, property);
}

bool UiButtonLoader::onHandlePropTypeColor3(Node& node, const Property<engine::Color3>& property) {
    auto& button = static_cast<Button&>(node);
    engine::Label& title = *button.getTitleRenderer();
    const auto setOutlineColor = [&](engine::Color3 color) {
        title.enableOutline(color, title.getFormat().outlineWidth);
    };
    return property.to("titleColor", button, &Button::setTitleColor) ||
           property.to("titleOutlineColor", setOutlineColor) ||
           UiWidgetLoader::onHandlePropTypeColor3(node, property);
}

bool UiButtonLoader::onHandlePropTypeString(Node& node, const Property<std::string>& property) {
    auto& button = static_cast<Button&>(node);
    return property.to("titleText", button, &Button::setTitleText) ||
           UiWidgetLoader::onHandlePropTypeString(node, property);
}

bool UiButtonLoader::onHandlePropTypeFontTTF(Node& node, const Property<std::string>& property) {
    auto& button = static_cast<Button&>(node);
    return property.to("titleFontName", button, &Button::setTitleFontName) ||
           UiWidgetLoader::onHandlePropTypeFontTTF(node, property);
}

} // namespace qx
