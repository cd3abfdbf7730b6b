#include "QXUiListViewLoader.h"

#include "engine/ui/ListView.h"

namespace qx {

using engine::ListView;

engine::Node* UiListViewLoader::createNode(Node*, engine::LayoutReader&) {
    return ListView::create();
}

bool UiListViewLoader::onHandlePropTypeFloatScale(Node& node, const Property<float>& property) {
    auto& list = static_cast<ListView&>(node);
    return property.to("itemsMargin", list, &ListView::setItemsMargin) ||
           UiWidgetLoader::onHandlePropTypeFloatScale(node, property);
}

bool UiListViewLoader::onHandlePropTypeIntegerLabeled(Node& node,
                                                      const engine::LabeledProperty& property) {
    auto& list = static_cast<ListView&>(node);
    return property.to("direction", {"vertical", "horizontal"}, list, &ListView::setDirection) ||
           UiWidgetLoader::onHandlePropTypeIntegerLabeled(node, property);
}

} // namespace qx
