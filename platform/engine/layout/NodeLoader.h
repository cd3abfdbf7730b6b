#pragma once

#include "engine/layout/LayoutHooks.h"
#include "engine/layout/Property.h"

namespace engine {

class LayoutReader;
class SpriteFrame;

/// A handler that a "block" property names, and the object that has it.
struct Block {
    Object* target = nullptr;
    MenuSelector selector = nullptr;
};

/// Makes the nodes of one class name of the layout files, and gives them their properties.
///
/// A property is offered to the handler of each kind until one claims it by returning true. An
/// override passes what it does not know on to its base. One loader serves every node of its name.
class NodeLoader : public Object {
public:
    /// The parent is null for the root of a file.
    virtual Node* createNode(Node* parent, LayoutReader& reader);

    /// Finds the picture that a sprite-frame property names. Null when there is none.
    virtual SpriteFrame* parsePropTypeSpriteFrame(std::string_view value, LayoutReader& reader);

    virtual bool onHandlePropTypePoint(Node& node, const Property<Vec2>& property);
    virtual bool onHandlePropTypeSize(Node& node, const Property<Size>& property);
    virtual bool onHandlePropTypeFloat(Node& node, const Property<float>& property);
    /// A length or a scale, in points.
    virtual bool onHandlePropTypeFloatScale(Node&, const Property<float>&) { return false; }
    virtual bool onHandlePropTypeInteger(Node& node, const Property<int>& property);
    virtual bool onHandlePropTypeIntegerLabeled(Node&, const LabeledProperty&) { return false; }
    virtual bool onHandlePropTypeCheck(Node& node, const Property<bool>& property);
    virtual bool onHandlePropTypeSpriteFrame(Node&, const Property<SpriteFrame*>&) { return false; }
    virtual bool onHandlePropTypeByte(Node&, const Property<std::uint8_t>&) { return false; }
    virtual bool onHandlePropTypeColor3(Node&, const Property<Color3>&) { return false; }
    virtual bool onHandlePropTypeString(Node&, const Property<std::string>&) { return false; }
    virtual bool onHandlePropTypeText(Node&, const Property<std::string>&) { return false; }
    virtual bool onHandlePropTypeFontTTF(Node&, const Property<std::string>&) { return false; }
    /// The value is empty when the root of the file has no such handler.
    virtual bool onHandlePropTypeBlock(Node&, const Property<std::optional<Block>>&) {
        return false;
    }
};

/// The size that the percentages of a node refer to: its parent's, or the window's for a root.
Size getContainerSize(const Node& node);

} // namespace engine
