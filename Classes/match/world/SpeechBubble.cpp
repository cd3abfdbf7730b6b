/*
 * Shows a line of text in a box that fits it, above a small tail, and hides it again after a
 * delay. The box is a child of the tail sprite and the label a child of the box, so moving the
 * bubble moves all three. Call say before pointAt, since the sideways shift depends on the width
 * of the new text.
 */
#include "match/world/SpeechBubble.h"

#include "QXCreateInstance.h"
#include "common/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace vorlisk {

namespace {

constexpr float ShownSeconds = 2;
constexpr float FontSize = 18;
constexpr float Padding = 10;
constexpr std::uint8_t BackgroundOpacity = 180;

} // namespace

SpeechBubble* SpeechBubble::create() {
    return qx::createInstance<SpeechBubble>();
}

bool SpeechBubble::init() {
    background_ = engine::Scale9Sprite::createWithSpriteFrameName("auto_text_bg.png");
    label_ = engine::Label::create("", {GameFont, FontSize});
    if (!background_ || !label_ || !initWithSpriteFrameName("auto_text_arrow.png")) {
        return false;
    }
    setAnchorPoint(engine::anchor::Bottom);
    setOpacity(0);

    background_->setPosition(getContentSize().at(engine::anchor::Top));
    background_->setOpacity(BackgroundOpacity);
    addChild(background_);

    label_->setHorizontalAlignment(engine::HorizontalAlignment::Center);
    label_->setTextColor(engine::Black);
    background_->addChild(label_);
    return true;
}

void SpeechBubble::say(const std::string& text) {
    using namespace engine::action;
    label_->setString(text);
    // Only the width follows the text: a label 100 points wide gets a box of 110.
    background_->setContentSize(
        {label_->getContentSize().width + Padding, background_->getContentSize().height});
    label_->setPosition(background_->getContentSize().center());

    // Without this, the hide of an earlier text would still run: after 1.5 seconds of it, a new
    // one would vanish in half a second.
    stopAllActions();
    setVisible(true);
    runAction(sequence({delay(ShownSeconds), hide()}));
}

void SpeechBubble::pointAt(engine::Vec2 position) {
    setPosition(position);

    // Beside a wall the text slides inwards, so that none of it is off the screen.
    const float halfWidth = background_->getContentSize().width / 2;
    const float rightmost = engine::stage().getWindowSize().width - halfWidth;
    // With a box 110 wide and the tip at x = 20, the box centre may not go below 55, so the shift
    // is 35. The tip itself stays put.
    const float shift = std::min(std::max(position.x, halfWidth), rightmost) - position.x;
    background_->setPositionX(getContentSize().width / 2 + shift);
}

} // namespace vorlisk
