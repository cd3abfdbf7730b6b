#pragma once

#include "QXNodeV3Loader.h"

namespace qx {

/// Reads the properties of a node that clips its children to its own box.
class ClippingRectangleNodeLoader : public NodeV3Loader {
public:
    static ClippingRectangleNodeLoader* loader() {
        return createLoader<ClippingRectangleNodeLoader>();
    }

    Node* createNode(Node* parent, engine::LayoutReader& reader) override;

    bool onHandlePropTypeSize(Node& node, const Property<engine::Size>& property) override;
    bool onHandlePropTypeCheck(Node& node, const Property<bool>& property) override;
};

} // namespace qx
