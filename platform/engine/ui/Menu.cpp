/*
 * Follows a touch from press to release and activates the item under it at the end. A touch is
 * taken only when it begins on an item, and each move shifts the selection to whatever lies under
 * the finger. Release, cancellation and leaving the stage all end in `stopTracking`, which clears
 * the flag and the selection; only a release goes on to activate.
 */
#include "engine/ui/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"

namespace engine {

Menu* Menu::create() {
    return makeInitialized<Menu>();
}

bool Menu::init() {
    const Size window = stage().getWindowSize();
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(anchor::Center);
    setContentSize(window);
    setPosition(window.center());
    setCascadeColor(true);
    setCascadeOpacity(true);
    listenForTouches(true);
    return true;
}

void Menu::onExit() {
    stopTracking();
    Node::onExit();
}

void Menu::listenForTouches(bool swallow) {
    if (listener_) {
        events().removeListener(listener_);
        // The new listener won't finish a touch that the old one began, so tracking is dropped;
        // otherwise `canTrack` would keep refusing touches.
        stopTracking();
    }
    listener_ = make<TouchListener>();
    listener_->swallows = swallow;
    listener_->onBegan = std::bind_front(&Menu::onTouchBegan, this);
    listener_->onMoved = std::bind_front(&Menu::onTouchMoved, this);
    listener_->onEnded = std::bind_front(&Menu::onTouchEnded, this);
    listener_->onCancelled = std::bind_front(&Menu::onTouchCancelled, this);
    events().addListener(listener_, this);
}

bool Menu::onTouchBegan(Touch& touch, Event&) {
    MenuItem* item = canTrack() ? findItemAt(touch.getLocation()) : nullptr;
    if (item) {
        startTracking(item);
    }
    return item != nullptr;
}

void Menu::onTouchMoved(Touch& touch, Event&) {
    // Off every item this selects null, so lifting the finger there activates nothing.
    select(findItemAt(touch.getLocation()));
}

void Menu::onTouchEnded(Touch&, Event&) {
    // The item is already unselected when its callback runs, and the local handle holds it
    // meanwhile, even if the callback removes it from the menu.
    if (const Handle<MenuItem> item = stopTracking()) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch&, Event&) {
    stopTracking();
}

bool Menu::canTrack() const {
    return enabled_ && !tracking_ && isVisibleInTree();
}

MenuItem* Menu::findItemAt(Vec2 worldPoint) const {
    MenuItem* frontmost = nullptr;
    // Doesn't stop at the first match, because the last matching child is the frontmost.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() &&
            getTouchArea(*item).contains(item->toNodeSpace(worldPoint))) {
            frontmost = item;
        }
    }
    return frontmost;
}

Rect Menu::getTouchArea(const MenuItem& item) const {
    return {{}, item.getContentSize()};
}

void Menu::select(MenuItem* item) {
    if (selectedItem_ == item) {
        return;
    }
    // The field changes before either item is told, so a callback that asks for the selection sees
    // the new one.
    if (const Handle<MenuItem> previous = std::exchange(selectedItem_, item)) {
        previous->unselected();
    }
    if (item) {
        item->selected();
    }
}

void Menu::startTracking(MenuItem* item) {
    tracking_ = true;
    select(item);
}

Handle<MenuItem> Menu::stopTracking() {
    // Copied before `select(nullptr)` clears the field.
    Handle<MenuItem> item = selectedItem_;
    tracking_ = false;
    select(nullptr);
    return item;
}

} // namespace engine
