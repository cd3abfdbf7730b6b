/*
 * Keeps the enabled and selected flags of a menu entry and runs its callback on activation. Each
 * change of a flag calls `onStateChanged`, where the sprite variant shows the one of its images
 * that fits.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

bool MenuItem::init() {
    setAnchorPoint(anchor::Center);
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    onStateChanged();
}

void MenuItem::selected() {
    selected_ = true;
    onStateChanged();
}

void MenuItem::unselected() {
    selected_ = false;
    onStateChanged();
}

// Does nothing while the item is disabled or has no callback.
void MenuItem::activate() {
    // Copied first: the callback may replace itself.
    if (const auto callback = callback_; enabled_ && callback) {
        callback(this);
    }
}

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
    return makeInitialized<SpriteMenuItem>([&](SpriteMenuItem& item) {
        return item.initWithImages(normal, selected, disabled, std::move(callback));
    });
}

bool SpriteMenuItem::initWithImages(Node* normal, Node* selected, Node* disabled,
                                    Callback callback) {
    if (!normal || !MenuItem::init()) {
        return false;
    }
    normalImage_ = normal;
    // A missing image falls back to the normal one, so none of the three pointers is null after
    // this, and several may be the same node.
    selectedImage_ = selected ? selected : normal;
    disabledImage_ = disabled ? disabled : normal;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        // Adding a node makes this item its parent, so one that fills several roles is added only
        // once.
        if (image->getParent() != this) {
            image->setAnchorPoint(anchor::BottomLeft);
            addProtectedChild(image);
        }
    }
    setContentSize(normal->getContentSize());
    setCallback(std::move(callback));
    onStateChanged();
    return true;
}

void SpriteMenuItem::onStateChanged() {
    // Disabled takes precedence over selected.
    const Node* shown = !isEnabled()   ? disabledImage_
                        : isSelected() ? selectedImage_
                                       : normalImage_;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        // Compares nodes and not roles; otherwise a node shared by two roles could be shown for
        // one and hidden again for the other.
        image->setVisible(image == shown);
    }
}

} // namespace engine
