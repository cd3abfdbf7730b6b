#pragma once

#include "QXNodeV3Loader.h"

namespace qx {

/// Reads the properties of a widget, and attaches the handler that its "block" names.
class UiWidgetLoader : public NodeV3Loader {
public:
    static UiWidgetLoader* loader() { return createLoader<UiWidgetLoader>(); }

    Node* createNode(Node* parent, engine::LayoutReader& reader) override;

    bool onHandlePropTypeIntegerLabeled(Node& node,
                                        const engine::LabeledProperty& property) override;
    bool onHandlePropTypeCheck(Node& node, const Property<bool>& property) override;
    bool onHandlePropTypeBlock(Node& node,
                               const Property<std::optional<engine::Block>>& property) override;
};

} // namespace qx
