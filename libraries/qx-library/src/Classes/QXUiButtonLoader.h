#pragma once

#include "QXUiWidgetLoader.h"
#include "engine/ui/PictureSource.h"

namespace qx {

/// Reads the properties of a button. Its pictures load only while the flag that the three
/// "...SpriteFrameEnabled" properties share is set; the flag carries over from node to node.
class UiButtonLoader : public UiWidgetLoader {
public:
    static UiButtonLoader* loader() { return createLoader<UiButtonLoader>(); }

    Node* createNode(Node* parent, engine::LayoutReader& reader) override;
    engine::SpriteFrame* parsePropTypeSpriteFrame(std::string_view value,
                                                  engine::LayoutReader& reader) override;

    bool onHandlePropTypePoint(Node& node, const Property<engine::Vec2>& property) override;
    bool onHandlePropTypeFloat(Node& node, const Property<float>& property) override;
    bool onHandlePropTypeFloatScale(Node& node, const Property<float>& property) override;
    bool onHandlePropTypeCheck(Node& node, const Property<bool>& property) override;
    bool onHandlePropTypeSpriteFrame(Node& node,
                                     const Property<engine::SpriteFrame*>& property) override;
    bool onHandlePropTypeColor3(Node& node, const Property<engine::Color3>& property) override;
    bool onHandlePropTypeString(Node& node, const Property<std::string>& property) override;
    bool onHandlePropTypeFontTTF(Node& node, const Property<std::string>& property) override;

private:
    bool spriteFrameEnabled_ = false;
    /// What the last sprite-frame property named while the flag was set.
    engine::PictureSource texture_;
};

} // namespace qx
