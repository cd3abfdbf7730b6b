#include "QXUiWidgetCallback.h"

namespace qx::detail {

UiWidgetCallback* UiWidgetCallback::getInstance() {
    static UiWidgetCallback instance;
    return &instance;
}

void UiWidgetCallback::setActiveTouchCallback(TouchCallback callback) {
    touchCallback_ = std::move(callback);
    clickCallback_ = nullptr;
}

void UiWidgetCallback::setActiveClickCallback(ClickCallback callback) {
    clickCallback_ = std::move(callback);
    touchCallback_ = nullptr;
}

} // namespace qx::detail
