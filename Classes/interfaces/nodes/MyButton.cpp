/*
 * Adds press feedback and optional decorations to a picture menu item. The selected and unselected
 * calls must come in pairs, since the second undoes the dimming of the first.
 */
#include "interfaces/nodes/MyButton.h"

#include "QXCreateInstance.h"
#include "common/Pictures.h"
#include "common/SoundManager.h"

namespace vorlisk {
namespace {

constexpr int CaptionSize = 14;

} // namespace

MyButton* MyButton::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return qx::createInstance<MyButton>(&MyButton::initWithImages, normal, selected, disabled,
                                        std::move(callback));
}

void MyButton::selected() {
    SpriteMenuItem::selected();
    if (dimsOnPress) {
        setOpacity(PressedOpacity);
    }
    if (clicks) {
        playSound(sound::Button);
    }
}

// Restores full opacity, not an earlier value, so a button meant to stay translucent needs
// dimsOnPress off.
void MyButton::unselected() {
    SpriteMenuItem::unselected();
    if (dimsOnPress) {
        setOpacity(engine::Opaque);
    }
}

void MyButton::addLabel(const std::string& text) {
    engine::Label* label = createLabel(CaptionSize);
    label->setString(text);
    // For a label anchored at its middle, a height of 20 gives y = -10, so its top touches the
    // button's lower edge.
    label->setPosition({getContentSize().width / 2, -label->getContentSize().height / 2});
    addChild(label);
}

// Meant to be called once: a further call adds another tick, and toggleCheck then reaches only the
// newest.
void MyButton::addCheck() {
    check_ = engine::Sprite::create();
    check_->setSpriteFrameName("check_icon.png");
    check_->setAnchorPoint({1, 0});
    // The tick overhangs by a quarter of its width: on a button 80 wide, a tick of 20 ends at x =
    // 85.
    check_->setPosition({getContentSize().width + check_->getContentSize().width / 4, 0});
    check_->setVisible(false);
    addChild(check_);
}

void MyButton::toggleCheck() {
    if (check_) {
        check_->setVisible(!check_->isVisible());
    }
}

// A picture that yields no sprite leaves the button as it was.
void MyButton::addAvatar(const std::string& base64) {
    if (engine::Sprite* avatar = getSpriteFromBase64(base64)) {
        avatar->setPosition(getContentSize().center());
        addChild(clipToCircle(avatar));
    }
}

} // namespace vorlisk
