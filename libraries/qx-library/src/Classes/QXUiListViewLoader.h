#pragma once

#include "QXUiWidgetLoader.h"

namespace qx {

/// Reads the properties of a list view, and as the base of a GenericLoader those of a page view.
class UiListViewLoader : public UiWidgetLoader {
public:
    static UiListViewLoader* loader() { return createLoader<UiListViewLoader>(); }

    Node* createNode(Node* parent, engine::LayoutReader& reader) override;

    bool onHandlePropTypeFloatScale(Node& node, const Property<float>& property) override;
    bool onHandlePropTypeIntegerLabeled(Node& node,
                                        const engine::LabeledProperty& property) override;
};

} // namespace qx
