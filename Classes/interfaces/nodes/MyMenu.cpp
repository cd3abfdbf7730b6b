/*
 * Follows one touch from press to release over the items of a menu. A press that accepts lets
 * through selects the item under it, moving changes or drops the selection, and release activates
 * what is still selected. The public flags alter single steps of this path.
 */
#include "interfaces/nodes/MyMenu.h"

#include "QXGenericLoader.h"
#include "common/SoundManager.h"
#include "interfaces/nodes/MyButton.h"

#include <algorithm>

namespace vorlisk {

using namespace engine;

namespace {

constexpr float BottomEdgeHeight = 20;
constexpr float CancelDistance = 10;

} // namespace

MyMenu* MyMenu::create(bool swallowTouches) {
    // Factors of 0 leave the items at their own size, because getTouchArea raises them to 1.
    return create(0, 0, swallowTouches);
}

MyMenu* MyMenu::create(float extendX, float extendY, bool swallowTouches) {
    auto* menu = qx::createInstance<MyMenu>();
    if (menu) {
        menu->setExtend(extendX, extendY);
        menu->setTouchIsSwallowTouches(swallowTouches);
    }
    return menu;
}

// Returning false declines the touch, so nothing is tracked for it.
bool MyMenu::onTouchBegan(Touch& touch, Event& /*event*/) {
    MenuItem* item = accepts(touch.getLocation()) ? findItemAt(touch.getLocation()) : nullptr;
    if (!item) {
        return false;
    }
    startTracking(item);
    if (dimsPressedItem) {
        item->setOpacity(PressedOpacity);
    }
    click();
    if (activatesOnPress) {
        item->activate();
    }
    return true;
}

void MyMenu::onTouchMoved(Touch& touch, Event& /*event*/) {
    // Distance is measured from where the touch began, so a finger that strays 12 units and comes
    // back within 10 can select an item again.
    const bool cancelled =
        cancelsOnMove && touch.getLocation().distanceTo(touch.getStartLocation()) > CancelDistance;
    MenuItem* item = cancelled ? nullptr : findItemAt(touch.getLocation());
    if (item == getSelectedItem()) {
        return;
    }
    // Must precede select, as it finds the dimmed item through the current selection.
    undimSelectedItem();
    select(item);
    if (item) {
        click();
    }
}

// Undimming comes first because it needs the selection that stopTracking ends. An item activated
// on press is not activated a second time.
void MyMenu::onTouchEnded(Touch& /*touch*/, Event& /*event*/) {
    undimSelectedItem();
    if (const auto item = stopTracking(); item && !activatesOnPress) {
        item->activate();
    }
}

// Widens the area evenly about the item's centre, in the item's own coordinates. An item of 100 by
// 40 with factors 1.5 and 0 gets an area of 150 by 40 that starts at x = -25.
Rect MyMenu::getTouchArea(const MenuItem& item) const {
    const Size size = item.getContentSize();
    const Size widened{size.width * std::max(1.0f, extend_.x),
                       size.height * std::max(1.0f, extend_.y)};
    return {size.center() - widened.center(), widened};
}

// A touch frame of zero width, as by default, sets no limit.
bool MyMenu::accepts(Vec2 location) const {
    const bool outsideFrame = touchFrame_.size.width > 0 && !touchFrame_.contains(location);
    const bool onBottomEdge = ignoresBottomEdge && location.y < BottomEdgeHeight;
    return !outsideFrame && !onBottomEdge && canTrack();
}

void MyMenu::click() const {
    if (clicks) {
        playSound(sound::Button);
    }
}

void MyMenu::undimSelectedItem() {
    if (MenuItem* item = getSelectedItem()) {
        item->setOpacity(Opaque);
    }
}

MyMenuLoader* MyMenuLoader::loader() {
    return qx::createLoader<MyMenuLoader>();
}

Node* MyMenuLoader::createNode(Node*, LayoutReader&) {
    return MyMenu::create(true);
}

} // namespace vorlisk
