#pragma once

#include "engine/ui/Widget.h"

namespace qx::detail {

/// Carries a handler from the class that resolves it to the loader that attaches it to a widget: a
/// selector alone could hold no function object. At most one of the two callbacks is set.
class UiWidgetCallback {
public:
    using TouchCallback = engine::Widget::TouchCallback;
    using ClickCallback = engine::Widget::ClickCallback;

    static UiWidgetCallback* getInstance();

    const TouchCallback& getActiveTouchCallback() const { return touchCallback_; }
    void setActiveTouchCallback(TouchCallback callback);
    const ClickCallback& getActiveClickCallback() const { return clickCallback_; }
    void setActiveClickCallback(ClickCallback callback);

private:
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

/// Lends the selector that says "the handler waits in UiWidgetCallback". It is never called.
class DummyRef : public engine::Object {
public:
    void dummyFunction(engine::Object* /*sender*/) {}
};

} // namespace qx::detail
