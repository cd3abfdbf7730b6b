#include "QXUiTextLoader.h"

#include "engine/ui/Text.h"

namespace qx {

using engine::Label;
using engine::Text;

engine::Node* UiTextLoader::createNode(Node*, engine::LayoutReader&) {
    return Text::create();
}

bool UiTextLoader::onHandlePropTypePoint(Node& node, const Property<engine::Vec2>& property) {
    return property.to("shadowOffset", shadowOffset_) ||
           UiWidgetLoader::onHandlePropTypePoint(node, property);
}

bool UiTextLoader::onHandlePropTypeSize(Node& node, const Property<engine::Size>& property) {
    auto& text = static_cast<Text&>(node);
    return property.to("textAreaSize", text, &Text::setTextAreaSize) ||
           UiWidgetLoader::onHandlePropTypeSize(node, property);
}

bool UiTextLoader::onHandlePropTypeFloatScale(Node& node, const Property<float>& property) {
    auto& text = static_cast<Text&>(node);
    return property.to("fontSize", text, &Text::setFontSize) ||
           property.to("fitWidth", text, &Text::setFitWidth) ||
           UiWidgetLoader::onHandlePropTypeFloatScale(node, property);
}

bool UiTextLoader::onHandlePropTypeInteger(Node& node, const Property<int>& property) {
    auto& text = static_cast<Text&>(node);
    const auto applyShadow = [&](int blurRadius) {
        if (shadow_.enabled) {
            text.editLabel().enableShadow({shadow_.color, shadow_.opacity}, shadowOffset_,
                                          static_cast<float>(blurRadius));
        }
    };
    const auto applyOutline = [&](int size) {
        if (outline_.enabled) {
            text.editLabel().enableOutline({outline_.color, outline_.opacity},
                                           static_cast<float>(size));
        }
    };
    return property.to("shadowBlurRadius", applyShadow) ||
           property.to("outlineSize", applyOutline) ||
           UiWidgetLoader::onHandlePropTypeInteger(node, property);
}

bool UiTextLoader::onHandlePropTypeIntegerLabeled(Node& node,
                                                  const engine::LabeledProperty& property) {
    Label& label = static_cast<Text&>(node).editLabel();
    return property.to("textHorizontalAlignment", {"left", "center", "right"}, label,
                       &Label::setHorizontalAlignment) ||
           property.to("textVerticalAlignment", {"top", "center", "bottom"}, label,
                       &Label::setVerticalAlignment) ||
           property.to("overflow", {"wrap", "shrink", "wrapAndShrink"}, label,
                       &Label::setOverflow) ||
           UiWidgetLoader::onHandlePropTypeIntegerLabeled(node, property);
}

bool UiTextLoader::onHandlePropTypeCheck(Node& node, const Property<bool>& property) {
    auto& text = static_cast<Text&>(node);
    return property.to("touchScaleChangeEnabled", text, &Text::setTouchScaleChangeEnabled) ||
           property.to("shadowEnabled", shadow_.enabled) ||
           property.to("outlineEnabled", outline_.enabled) ||
           UiWidgetLoader::onHandlePropTypeCheck(node, property);
}

bool UiTextLoader::onHandlePropTypeByte(Node& node, const Property<std::uint8_t>& property) {
    return property.to("shadowOpacity", shadow_.opacity) ||
           property.to("outlineOpacity", outline_.opacity) ||
           UiWidgetLoader::onHandlePropTypeByte(node, property);
}

bool UiTextLoader::onHandlePropTypeColor3(Node& node, const Property<engine::Color3>& property) {
    auto& text = static_cast<Text&>(node);
    return property.to("textColor", text, &Text::setTextColor) ||
           property.to("shadowColor", shadow_.color) ||
           property.to("outlineColor", outline_.color) ||
           UiWidgetLoader::onHandlePropTypeColor3(node, property);
}

bool UiTextLoader::onHandlePropTypeText(Node& node, const Property<std::string>& property) {
    auto& text = static_cast<Text&>(node);
    return property.to("string", text, &Text::setString) ||
           UiWidgetLoader::onHandlePropTypeText(node, property);
}

bool UiTextLoader::onHandlePropTypeFontTTF(Node& node, const Property<std::string>& property) {
    auto& text = static_cast<Text&>(node);
    return property.to("fontName", text, &Text::setFontName) ||
           UiWidgetLoader::onHandlePropTypeFontTTF(node, property);
}

} // namespace qx
