#pragma once

#include "engine/input/Listeners.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// Follows one finger over the menu items among its children, and activates the one that it is
/// lifted on. A new menu is as large as the window, with its origin at the window's centre.
class Menu : public Node {
public:
    static Menu* create();
    bool init() override;
    std::string getDescription() const override { return "Menu"; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    virtual bool onTouchBegan(Touch& touch, Event& event);
    virtual void onTouchMoved(Touch& touch, Event& event);
    virtual void onTouchEnded(Touch& touch, Event& event);
    virtual void onTouchCancelled(Touch& touch, Event& event);

    void onExit() override;

protected:
    /// Replaces the menu's touch listener. The one that `init` makes swallows.
    void listenForTouches(bool swallow);

    /// Whether the menu is enabled and visible, and follows no touch yet.
    bool canTrack() const;
    /// The frontmost visible and enabled item under the point, or null.
    MenuItem* findItemAt(Vec2 worldPoint) const;
    /// The area in which an item can be touched, in the item's own space.
    virtual Rect getTouchArea(const MenuItem& item) const;

    MenuItem* getSelectedItem() const { return selectedItem_; }
    /// Unselects the item that was selected and selects this one, which may be null.
    void select(MenuItem* item);
    void startTracking(MenuItem* item);
    /// Lets go of the touch and the selection, and gives the item that was selected.
    Handle<MenuItem> stopTracking();

private:
    bool enabled_ = true;
    bool tracking_ = false;
    Handle<MenuItem> selectedItem_;
    Handle<TouchListener> listener_;
};

} // namespace engine
