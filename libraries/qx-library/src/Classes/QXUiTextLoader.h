#pragma once

#include "QXUiWidgetLoader.h"

namespace qx {

/// Reads the properties of a text. Those of its shadow and its outline are gathered here, carry
/// over from node to node, and take effect with "shadowBlurRadius" and "outlineSize".
class UiTextLoader : public UiWidgetLoader {
public:
    static UiTextLoader* loader() { return createLoader<UiTextLoader>(); }

    Node* createNode(Node* parent, engine::LayoutReader& reader) override;

    bool onHandlePropTypePoint(Node& node, const Property<engine::Vec2>& property) override;
    bool onHandlePropTypeSize(Node& node, const Property<engine::Size>& property) override;
    bool onHandlePropTypeFloatScale(Node& node, const Property<float>& property) override;
    bool onHandlePropTypeInteger(Node& node, const Property<int>& property) override;
    bool onHandlePropTypeIntegerLabeled(Node& node,
                                        const engine::LabeledProperty& property) override;
    bool onHandlePropTypeCheck(Node& node, const Property<bool>& property) override;
    bool onHandlePropTypeByte(Node& node, const Property<std::uint8_t>& property) override;
    bool onHandlePropTypeColor3(Node& node, const Property<engine::Color3>& property) override;
    bool onHandlePropTypeText(Node& node, const Property<std::string>& property) override;
    bool onHandlePropTypeFontTTF(Node& node, const Property<std::string>& property) override;

private:
    struct Effect {
        bool enabled = false;
        engine::Color3 color;
        std::uint8_t opacity = 0;
    };

    Effect shadow_;
    engine::Vec2 shadowOffset_;
    Effect outline_;
};

} // namespace qx
