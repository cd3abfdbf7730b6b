/*
 * Declares loaders that each create one kind of node and take the properties that this kind adds
 * to those of NodeLoader. The reader calls createNode first, and then offers each property to the
 * handlers by the type of its value until one returns true. An override here stands in for the
 * inherited handler, so names that it does not pass on to its base are lost.
 */
#pragma once

#include "engine/layout/NodeLoader.h"

// The loaders of the engine's own nodes. docs/layouts.md lists their properties.

namespace engine {

/// The base for nodes that have a colour and an opacity.
class TintedNodeLoader : public NodeLoader {
public:
    bool onHandlePropTypeByte(Node& node, const Property<std::uint8_t>& property) override;
    bool onHandlePropTypeColor3(Node& node, const Property<Color3>& property) override;
    // NodeLoader takes visible and ignoreAnchorForPosition through this same handler.
    bool onHandlePropTypeCheck(Node& node, const Property<bool>& property) override;
};

class SpriteLoader : public TintedNodeLoader {
public:
    Node* createNode(Node* parent, LayoutReader& reader) override;
    bool onHandlePropTypeSpriteFrame(Node& node, const Property<SpriteFrame*>& property) override;
};

// Inherits the sprite-frame handler, so its nodes have to be of a kind which that handler can work
// on.
class Scale9SpriteLoader : public SpriteLoader {
public:
    Node* createNode(Node* parent, LayoutReader& reader) override;
};

class ColorLayerLoader : public TintedNodeLoader {
public:
    Node* createNode(Node* parent, LayoutReader& reader) override;
};

class LabelLoader : public TintedNodeLoader {
public:
    Node* createNode(Node* parent, LayoutReader& reader) override;
    bool onHandlePropTypeFloatScale(Node& node, const Property<float>& property) override;
    bool onHandlePropTypeText(Node& node, const Property<std::string>& property) override;
    bool onHandlePropTypeFontTTF(Node& node, const Property<std::string>& property) override;
};

class MenuLoader : public TintedNodeLoader {
public:
    Node* createNode(Node* parent, LayoutReader& reader) override;
};

} // namespace engine
