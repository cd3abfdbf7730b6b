#include "QXUiWidgetLoader.h"

#include "QXUiWidgetCallback.h"
#include "engine/ui/Widget.h"

namespace qx {

using engine::Widget;

namespace {

/// A container without a width or a height gives zero, and no infinity to be multiplied later.
engine::Vec2 asFractions(engine::Vec2 lengths, const Widget& widget) {
    const engine::Size container = engine::getContainerSize(widget);
    return {container.width != 0 ? lengths.x / container.width : 0,
            container.height != 0 ? lengths.y / container.height : 0};
}

void setSizeType(Widget& widget, Widget::Measure type) {
    widget.setSizeType(type);
    if (type == Widget::Measure::Percent) {
        const engine::Size size = widget.getContentSize();
        widget.setSizePercent(asFractions({size.width, size.height}, widget));
    }
}

void setPositionType(Widget& widget, Widget::Measure type) {
    widget.setPositionType(type);
    if (type == Widget::Measure::Percent) {
        widget.setPositionPercent(asFractions(widget.getPosition(), widget));
    }
}

void attachActiveCallback(Widget& widget) {
    auto& active = *detail::UiWidgetCallback::getInstance();
    if (active.getActiveTouchCallback()) {
        widget.setTouchListener(active.getActiveTouchCallback());
        active.setActiveTouchCallback(nullptr);
    } else if (active.getActiveClickCallback()) {
        widget.setClickListener(active.getActiveClickCallback());
        active.setActiveClickCallback(nullptr);
    }
}

} // namespace

engine::Node* UiWidgetLoader::createNode(Node*, engine::LayoutReader&) {
    return Widget::create();
}

bool UiWidgetLoader::onHandlePropTypeIntegerLabeled(Node& node,
                                                    const engine::LabeledProperty& property) {
    auto& widget = static_cast<Widget&>(node);
    const engine::LabeledProperty::Labels measures{"absolute", "percent"};
    return property.to<Widget::Measure>("sizeType", measures,
                                        std::bind_front(setSizeType, std::ref(widget))) ||
           property.to<Widget::Measure>("positionType", measures,
                                        std::bind_front(setPositionType, std::ref(widget))) ||
           NodeV3Loader::onHandlePropTypeIntegerLabeled(node, property);
}

bool UiWidgetLoader::onHandlePropTypeCheck(Node& node, const Property<bool>& property) {
    auto& widget = static_cast<Widget&>(node);
    return property.to("enabled", widget, &Widget::setEnabled) ||
           property.to("bright", widget, &Widget::setBright) ||
           property.to("highlighted", widget, &Widget::setHighlighted) ||
           property.to("ignoreContentAdaptWithSize", widget,
                       &Widget::setIgnoreContentAdaptWithSize) ||
           property.to("touchEnabled", widget, &Widget::setTouchEnabled) ||
           property.to("swallowTouches", widget, &Widget::setSwallowTouches) ||
           property.to("propagateTouchEvents", widget, &Widget::setPropagateTouchEvents) ||
           NodeV3Loader::onHandlePropTypeCheck(node, property);
}

bool UiWidgetLoader::onHandlePropTypeBlock(Node& node,
                                           const Property<std::optional<engine::Block>>& property) {
    auto& widget = static_cast<Widget&>(node);
    const auto attach = [&](const std::optional<engine::Block>& block) {
        if (block) {
            attachActiveCallback(widget);
        }
    };
    return property.to("block", attach) || NodeV3Loader::onHandlePropTypeBlock(node, property);
}

} // namespace qx
