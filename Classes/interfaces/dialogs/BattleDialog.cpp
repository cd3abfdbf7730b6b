/*
 * Shows how a match ended: the result, both players' stars, the rewards and, after a victory, an
 * animation. Loading the layout binds the widgets and hides the optional ones; the setters then
 * fill in and reveal what applies, so they must come after loading. They return the dialog so that
 * calls can be chained. Once the dialog has been shown, a timer marks it closable and brings up
 * the hint.
 */
#include "interfaces/dialogs/BattleDialog.h"

#include "common/Pictures.h"
#include "engine/actions/Actions.h"

namespace vorlisk {
namespace {

using namespace engine::action;

constexpr float ProtectedSeconds = 2.0f;
constexpr const char* ClosableKey = "___update";

constexpr float VictoryFrameSeconds = 0.05f;
constexpr float HaloTurnSeconds = 16;
constexpr float RewardMargin = 8;
constexpr float HintPulseSeconds = 0.6f;
constexpr std::uint8_t FaintHint = 120;

const char* getTextKey(MatchResult result) {
    switch (result) {
    case MatchResult::Win:
        return "you_win";
    case MatchResult::Lose:
        return "you_lose";
    case MatchResult::Draw:
        // A draw leaves the switch and shares the final return, which also covers a value outside
        // the enumeration.
        break;
    }
    return "match_draw";
}

} // namespace

bool BattleDialog::init() {
    // The delay counts from when the dialog has finished showing, not from its creation.
    addDialogDidShowCallback([this](Dialog*) {
        scheduleOnce(ClosableKey, ProtectedSeconds, [this](float) { becomeClosable(); });
    });
    return DuelDialog::init();
}

BattleDialog* BattleDialog::setResult(MatchResult result) {
    resultLabel_->setKey(getTextKey(result));
    if (result == MatchResult::Win) {
        playVictoryAnimation();
    }
    return this;
}

BattleDialog* BattleDialog::setMyStar(int count) {
    myInfoView_->setStar(count);
    return this;
}

BattleDialog* BattleDialog::setOpponentStar(int count) {
    opponentInfoView_->setStar(count);
    return this;
}

void BattleDialog::playVictoryAnimation() {
    engine::Animation* animation = createAnimation("victory");
    animation->setFrameDelay(VictoryFrameSeconds);
    // The first picture is set before the sprite becomes visible, so the sprite does not appear
    // with whatever the layout gave it.
    victorySprite_->setSpriteFrameName("victory_0.png");
    victorySprite_->setVisible(true);
    victorySprite_->runAction(animate(animation));

    haloSprite_->setVisible(true);
    // Each round is a full turn, so the repetition has no visible jump; the speed is 22.5 degrees
    // a second.
    haloSprite_->runAction(forever(rotateBy(HaloTurnSeconds, 360)));
}

BattleDialog* BattleDialog::showReward(engine::Widget* layer, engine::Text* label, int amount) {
    rewardBackground_->setVisible(true);
    layer->setVisible(true);
    label->setString(std::to_string(amount));
    // Comes after the layer is made visible, because hidden layers are given no room.
    arrangeRewards();
    return this;
}

/// The rewards stand side by side on their background, which is only as wide as they need.
void BattleDialog::arrangeRewards() {
    float x = RewardMargin;
    // The order of this list sets the order on screen, whatever the order of the showReward()
    // calls. With visible widths of 100 and 80, the layers go to 8 and 108, and the background
    // becomes 196 wide.
    for (engine::Widget* layer : {expLayer_, moneyLayer_, medalLayer_}) {
        if (layer->isVisible()) {
            layer->setPositionX(x);
            x += layer->getContentSize().width;
        }
    }
    rewardBackground_->setContentSize(
        {x + RewardMargin, rewardBackground_->getContentSize().height});
}

void BattleDialog::becomeClosable() {
    closable_ = true;
    hintLabel_->setVisible(true);
    hintLabel_->runAction(
        forever(sequence({fadeIn(HintPulseSeconds), fadeTo(HintPulseSeconds, FaintHint)})));
}

bool BattleDialog::bindMember(const MemberBinding& binding) {
    // The chain ends at the first match, so the base class gets each binding first. The names must
    // match those in the layout.
    return DuelDialog::bindMember(binding) || binding.to("victorySprite", victorySprite_) ||
           binding.to("haloSprite", haloSprite_) || binding.to("resultLabel", resultLabel_) ||
           binding.to("rewardBackground", rewardBackground_) || binding.to("expLayer", expLayer_) ||
           binding.to("expLabel", expLabel_) || binding.to("moneyLayer", moneyLayer_) ||
           binding.to("moneyLabel", moneyLabel_) || binding.to("medalLayer", medalLayer_) ||
           binding.to("medalLabel", medalLabel_) || binding.to("hintLabel", hintLabel_);
}

void BattleDialog::onNodeLoaded() {
    DuelDialog::onNodeLoaded();
    for (Node* node :
         std::initializer_list<Node*>{victorySprite_, haloSprite_, rewardBackground_, expLayer_,
                                      moneyLayer_, medalLayer_, hintLabel_}) {
        // Hiding must precede the setters, or it would undo what they reveal.
        node->setVisible(false);
    }
}

} // namespace vorlisk
