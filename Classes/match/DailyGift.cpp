/*
 * Builds a gift box and takes it from tap to reward. A tap on an available box removes the hand,
 * then calls startRunGetGift on the play screen or, if the chests would be too many, shows a popup
 * that leads to closing the gift. On updates, onOtherUpdate tests the player's weapon against the
 * box; on a hit, open scatters the frame and animates the icon, and grant passes the reward to the
 * play screen as the last step. available_ chooses the looks at the start, and open clears it.
 */
#include "match/DailyGift.h"

#include "common/ChestManager.h"
#include "common/Motions.h"
#include "common/Numbers.h"
#include "common/Pictures.h"
#include "common/Texts.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/ProgramCache.h"
#include "engine/scene/Stage.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/nodes/MyButton.h"
#include "interfaces/nodes/MyMenu.h"
#include "match/PlayScreen.h"
#include "services/Tracking.h"

namespace vorlisk {
namespace {

using namespace engine::action;
using engine::format;
using engine::randomInt;
using engine::Sprite;
using engine::Vec2;

// Has to match the numbered frames, scCharacter_avatar_1.png to scCharacter_avatar_4.png.
constexpr int PieceCount = 4;
constexpr int HandZOrder = 100;
constexpr engine::Color3 GreyText{200, 200, 200};
constexpr Vec2 ShadowOffset{1, -1};

constexpr const char* GiftCharacter = "Corey";
constexpr float CharacterScale = 0.11f;
constexpr Vec2 CharacterFeet{30, 12};
constexpr int NameFontSize = 14;
constexpr float NameY = 2;
constexpr int AmountFontSize = 16;
constexpr float IconTopMargin = 6;

/// A gift of chests is refused when it would bring the player to so many.
constexpr int TooManyChests = 5;
constexpr float CloseSeconds = 0.1f;

// The pieces of the box fly off by a random number of strides aside and of leaps up.
constexpr float BurstDelaySeconds = 0.2f;
constexpr float FlightSeconds = 1;
constexpr float Stride = 10;
constexpr int FewestStrides = 4;
constexpr int MostStrides = 8;
constexpr float Leap = 100;
constexpr int FewestLeaps = 2;
constexpr int MostLeaps = 4;

// The gift shakes, shrinks, and then rushes at the player.
constexpr float ShakeSeconds = 1;
constexpr float ShakeStrength = 4;
constexpr float ShrinkSeconds = 0.3f;
constexpr float ShrunkScale = 0.6f;
constexpr float RushSeconds = 0.5f;
constexpr float RushScale = 20;
constexpr float RushLift = 400;

Sprite* spriteOf(const std::string& frame) {
    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrameName(frame);
    return sprite;
}

} // namespace

DailyGift* DailyGift::create(Vec2 position, MyMap* map, Player* player, GiftType type, int amount,
                             bool available) {
    return qx::createInstance<DailyGift>(&DailyGift::initWithPos, position, map, player, type,
                                         amount, available);
}

bool DailyGift::initWithPos(Vec2 position, MyMap* map, Player* player, GiftType type, int amount,
                            bool available) {
    if (!MySprite::init("gift", map)) {
        return false;
    }
    kind_ = ObjectKind::Gift;
    player_ = player;
    type_ = type;
    amount_ = amount;
    available_ = available;
    windowSize_ = engine::stage().getWindowSize();
    setAnchorPoint(engine::anchor::Bottom);
    placeAt(position);

    // Comes before the other parts because it takes the content size from the button, and they are
    // all placed by that size.
    addButton();
    if (available_) {
        addOpeningFrames();
        hand_ = getHandTutorial(this);
        hand_->setPosition(getContentSize().at({1, 1}));
        addChild(hand_, HandZOrder);
    }
    if (type_ == GiftType::Corey) {
        addCharacter();
    } else {
        addGoods();
    }
    // Works on icon_ and label_, so it has to follow addCharacter or addGoods.
    if (!available_) {
        greyOut();
    }
    return true;
}

// Its looks

void DailyGift::addButton() {
    const char* frame = available_ ? "scCharacter_avatar.png" : "daily_gift_avatar.png";
    // Each spriteOf call makes a separate sprite, since a node can have only one parent. All three
    // show the same frame.
    button_ = MyButton::create(spriteOf(frame), spriteOf(frame), spriteOf(frame),
                               [this](engine::Object*) { onButtonClicked(); });
    setContentSize(button_->getContentSize());
    button_->setPosition(getContentSize().center());

    MyMenu* menu = MyMenu::create(false);
    // With the menu at the origin, the button's position counts from the box's own corner.
    menu->setPosition({});
    menu->addChild(button_);
    addChild(menu);
}

void DailyGift::addOpeningFrames() {
    openingFrames_ = Node::create();
    openingFrames_->setPosition(getContentSize().center());
    openingFrames_->setVisible(false);
    for (int number = 1; number <= PieceCount; ++number) {
        openingFrames_->addChild(spriteOf(format("scCharacter_avatar_%d.png", number)));
    }
    addChild(openingFrames_);
}

void DailyGift::addCharacter() {
    auto* figure = engine::SkeletonNode::createWithFiles(
        "spine/select_char_anim.json", "spine/select_char_anim.atlas", CharacterScale);
    figure->setSkin(GiftCharacter);
    figure->setAnimation(0, format("%s_idle", GiftCharacter), true);
    figure->setPosition(CharacterFeet);
    addChild(icon_ = figure);
    addLabel(GiftCharacter, NameFontSize, NameY);
}

void DailyGift::addGoods() {
    const bool isChests = type_ == GiftType::LuxuryChests;
    icon_ = spriteOf(isChests ? "daily_gift_luxury_chest.png" : "daily_gift_coin.png");
    icon_->setAnchorPoint(engine::anchor::Top);
    icon_->setPosition(getContentSize().at(engine::anchor::Top) - Vec2{0, IconTopMargin});
    addChild(icon_);
    // An amount of 2 reads "x2" for chests and "2" for gold.
    addLabel(format(isChests ? "x%d" : "%d", amount_), AmountFontSize, 0);
}

void DailyGift::addLabel(const std::string& text, int fontSize, float y) {
    label_ = engine::Label::create();
    label_->setFont(getConfigLabel(fontSize));
    label_->setString(text);
    label_->enableShadow(engine::Black, ShadowOffset);
    label_->setAnchorPoint(engine::anchor::Bottom);
    label_->setPosition({getContentSize().width / 2, y});
    addChild(label_);
}

void DailyGift::greyOut() {
    engine::ProgramState* grayscale = engine::programs().getGrayscale();
    // icon_ is a skeleton from addCharacter or a sprite from addGoods, and the cast finds out
    // which. A third kind of icon would break the static_cast below.
    if (auto* figure = dynamic_cast<engine::SkeletonNode*>(icon_)) {
        figure->setProgramState(grayscale);
    } else {
        static_cast<Sprite*>(icon_)->setProgramState(grayscale);
    }
    label_->setColor(GreyText);
}

// Choosing it

void DailyGift::enableButton(bool enabled) {
    button_->setEnabled(enabled);
}

void DailyGift::onButtonClicked() {
    if (!available_) {
        trackEvent("Daily Giflt", "Tap", "invalid Item");
        showPopup(translate("not_this_time"));
        return;
    }
    // hand_ is cleared as the sprite is removed, so a second tap finds null and does not touch it
    // again.
    if (hand_) {
        std::exchange(hand_, nullptr)->removeFromParent();
    }
    if (type_ == GiftType::LuxuryChests && !hasRoomForChests()) {
        // The popup calls back after this method has returned, so the lambda holds the box by a
        // Handle and not by a bare pointer.
        showPopup(translate("not_enough_slot"),
                  [self = engine::Handle(this)] { self->doCloseDailyGift(); });
    } else if (playScreen_) {
        playScreen_->startRunGetGift();
    }
}

bool DailyGift::hasRoomForChests() const {
    // With 3 chests held, a gift of 1 makes 4 and fits, while a gift of 2 makes 5 and is refused.
    // A saturating sum keeps a huge amount from wrapping round to a small one.
    return saturatingAdd(ChestManager::getInstance().getLuxuryChests(), amount_) < TooManyChests;
}

void DailyGift::doCloseDailyGift() {
    // The call comes 0.1 seconds later without a second test, so playScreen_ must stay set until
    // then.
    if (playScreen_) {
        runAction(
            sequence({delay(CloseSeconds), call([this] { playScreen_->doCloseDailyGift(); })}));
    }
}

// Opening it

void DailyGift::onOtherUpdate(float) {
    // The weapon may overlap the box for several updates, but open clears available_, so only the
    // first one counts. Greyed boxes fail the same test.
    if (available_ && player_->getRectWeapon().intersects(getHitArea())) {
        open();
    }
}

engine::Rect DailyGift::getHitArea() const {
    const engine::Size box = getContentSize();
    // The position is the middle of the bottom edge. A box of 100 by 80 at (200, 50) gives an area
    // from (175, 30), 25 wide and 40 high: it ends at the box's middle line and starts 20 below
    // its bottom edge.
    return {getPosition() - box.at({0.25f, 0.25f}), {box.width / 4, box.height / 2}};
}

void DailyGift::open() {
    available_ = false;
    player_->setState(ObjectState::AtGift);
    player_->autoStopRun();
    player_->autoAttack();

    // The loose pieces take the place of the whole frame. The icon and the label are children of
    // the box, not of the button, so they stay visible for their own animation.
    button_->setVisible(false);
    openingFrames_->setVisible(true);
    for (Node* piece : openingFrames_->getChildren()) {
        // The pieces hold still for 0.2 seconds, while the icon already shakes.
        piece->runAction(
            sequence({delay(BurstDelaySeconds), call([this, piece] { jumpAway(piece); })}));
    }
    doGetItemFromGift();
}

void DailyGift::jumpAway(Node* piece) const {
    // A piece starts at the origin of openingFrames_, so 5 strides take it 50 aside and 3 leaps
    // take it 300 up.
    const float x =
        std::trunc(piece->getPosition().x + Stride * randomInt(FewestStrides, MostStrides));
    // Positions count from the middle of the box, so the sign sends the piece to its right or
    // left.
    const float side = randomInt(0, 1) == 0 ? 1 : -1;
    const float height =
        std::trunc(piece->getPosition().y + Leap * randomInt(FewestLeaps, MostLeaps));
    // The single jump ends a full window height below the middle of the box, so the piece drops
    // away instead of landing beside it.
    piece->runAction(jumpTo(FlightSeconds, {x * side, -windowSize_.height}, height, 1));
}

void DailyGift::doGetItemFromGift() {
    // Scaling works about the anchor. Goods hang from their top and grow downwards, so their
    // target is raised by 400; the figure stands on its feet and grows upwards, so its target is
    // lowered by 400.
    const Vec2 target = icon_->toNodeSpace(windowSize_.center()) +
                        icon_->getContentSize().at(engine::anchor::Top) +
                        Vec2{0, type_ == GiftType::Corey ? -RushLift : RushLift};
    // Runs alongside the icon's sequence, and the label is gone just as the shake ends.
    label_->runAction(fadeOut(ShakeSeconds));
    // The steps take 1, 0.3 and 0.5 seconds, so grant runs about 1.8 seconds after the strike. The
    // parallel actions share one duration and end together.
    icon_->runAction(sequence({
        Shaker::create(ShakeSeconds, ShakeStrength),
        easeOut(scaleTo(ShrinkSeconds, ShrunkScale)),
        parallel({easeOut(scaleTo(RushSeconds, RushScale)), fadeOut(RushSeconds),
                  moveTo(RushSeconds, target)}),
        call([this] { grant(); }),
    }));
}

void DailyGift::grant() const {
    if (!playScreen_) {
        return;
    }
    // The box keeps no tally; the play screen receives the reward. amount_ plays no part in the
    // character gift.
    switch (type_) {
    case GiftType::Gold:
        playScreen_->addGoldFromGift(amount_);
        break;
    case GiftType::LuxuryChests:
        playScreen_->addChestLuxFromGift(amount_);
        break;
    default:
        playScreen_->addCharCoreyFromGift();
        break;
    }
}

} // namespace vorlisk
