/*
 * Carries an actor through the stages of a hit. shootMe stuns it and schedules endStun, which
 * frees it and hands over to immoralMe; landing while stunned lays it down. DieMe moves it to its
 * floor, and endDying then returns it to play or takes it out. Actions on the actor, its figure or
 * its shield time these stages, so stopping a node's actions also cancels the end of its stage.
 * Figure, shield and arrow are children of the actor, while the speech bubble is its sibling and
 * has to be moved along.
 */
#include "match/world/MyActor.h"

#include "QXCreateInstance.h"
#include "QXGrowableActions.h"
#include "common/CharacterManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

namespace vorlisk {

using engine::Color3;
using engine::Sprite;
using engine::Vec2;
namespace action = engine::action;

namespace {

constexpr float FigureScale = 0.22f;
constexpr float HitTiltDegrees = 15;

constexpr float StunSeconds = 2;
constexpr float CreatureStunSeconds = 5;
// The tag lets the tint be found and stopped without touching other actions on the figure, such as
// the immortality blink.
constexpr int StunTintTag = 96;
constexpr float StunBrightness = 0.8f;
constexpr float DarkenSeconds = 0.1f;
constexpr float LightenSeconds = 0.2f;

constexpr float ImmortalSeconds = 2;
constexpr int ImmortalBlinks = 12;

constexpr float ShieldGrowSeconds = 0.2f;
constexpr float ShieldSeconds = 2;
constexpr int ShieldBlinks = 10;

constexpr float ActorFloorY = -100;
constexpr float DyingSecondsPerPoint = 0.6f / 200;
constexpr float GoneY = -1000;

constexpr float ArrowScale = 0.8f;
constexpr float ArrowGap = 6;

// Fractions are cut off, and a factor from 0 to 1 keeps the result within a byte: 255 at 0.8 gives
// 204.
Color3 dimmed(Color3 color, float factor) {
    const auto dim = [=](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel * factor);
    };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

} // namespace

MyActor* MyActor::create(const std::string& name, MyMap* map) {
    return qx::createInstance<MyActor>(&MyActor::initWithName, name, map);
}

bool MyActor::setupMe(const std::string& name, MyMap* map) {
    return MySprite::setupMe(name, map) && initMe();
}

bool MyActor::initMe() {
    floorY_ = ActorFloorY;
    return true;
}

engine::Rect MyActor::getMyRect() const {
    return rectAbove(getPosition(), getContentSize());
}

// An actor stunned in the air lies down only when it lands. Collision passes can report the ground
// repeatedly, which lyingMe absorbs by checking the current animation.
void MyActor::setOnGround(bool onGround) {
    MySprite::setOnGround(onGround);
    if (onGround && isStunned()) {
        lyingMe();
    }
}

// Being hit

void MyActor::knockBack(NMDirect direction) {
    if (direction == NMDirect::None) {
        return;
    }
    const bool isMirrored = getScaleX() <= 0;
    // The push points away from the blow, so a push to the right means a blow from the left.
    // Mirroring swaps the sides, hence the comparison. The side is recorded even if there turns
    // out to be no room to move.
    hitFromRight_ = (direction == NMDirect::Right) == isMirrored;

    const float push = signOf(direction) * MyMap::TileSize;
    const Vec2 end = getPosition() + Vec2{push, 0};
    const bool staysOnScreen = end.x >= 0 && end.x <= engine::stage().getWindowSize().width;
    // Both points must be free because feet can rest a fraction below a tile's edge: 39.5 lies in
    // row 1, but 40.5 in row 2.
    if (staysOnScreen && map_->isEmptyAt(end) && map_->isEmptyAt(end + Vec2{0, 1})) {
        // The desired position is shifted, not overwritten, so a movement still waiting for its
        // collision pass is kept.
        desiredPosition_.x += push;
        setPosition(end);
    }
}

// A hit during the stun is ignored and does not lengthen it.
void MyActor::shootMe() {
    if (isStunned()) {
        return;
    }
    stunState_ = StunState::Stunned;
    velocity_ = {};
    // This has to precede runAction below, or it would stop the action that ends the stun.
    stopAllActions();
    startStunTint();
    const float seconds = kind_ == ObjectKind::Creature ? CreatureStunSeconds : StunSeconds;
    runAction(qx::Sequence::create()->delay(seconds)->then([this] { endStun(); }));
}

void MyActor::startStunTint() {
    if (!skeleton_) {
        return;
    }
    // The shades come from the actor's own colour, which the tint on the figure leaves alone, so
    // repeated stuns do not get darker. White pulses between 204 and 102.
    const Color3 light = dimmed(getColor(), StunBrightness);
    const Color3 dark = dimmed(light, 0.5f);
    skeleton_->stopActionByTag(StunTintTag);
    skeleton_->runAction(action::forever(action::sequence({action::tintTo(DarkenSeconds, dark),
                                                           action::tintTo(LightenSeconds, light)})),
                         StunTintTag);
}

void MyActor::stopStunTint() {
    // Without a running tint the figure's colour and opacity are left as they are.
    if (skeleton_ && skeleton_->getActionByTag(StunTintTag)) {
        skeleton_->stopActionByTag(StunTintTag);
        skeleton_->setColor(engine::White);
        skeleton_->setOpacity(engine::Opaque);
    }
}

void MyActor::endStun() {
    stopStunTint();
    // lyingMe may have lowered the arrow to one tile, so it goes back above the head.
    bobArrowFrom(getContentSize().height + ArrowGap);
    stunState_ = StunState::Free;
    immoralMe();
}

void MyActor::immoralMe() {
    if (isImmortal_) {
        return;
    }
    isImmortal_ = true;
    // Blinking only the figure keeps the actor's other children, such as the arrow, steadily
    // visible. An actor without a figure blinks as a whole.
    Node* drawing = skeleton_ ? static_cast<Node*>(skeleton_) : this;
    drawing->runAction(
        qx::Sequence::create()->then(action::blink(ImmortalSeconds, ImmortalBlinks))->then([this] {
            isImmortal_ = false;
        }));
}

void MyActor::lyingMe() {
    if (animation_ != animType::Lying) {
        bobArrowFrom(MyMap::TileSize);
        runAnimation(animType::Lying);
    }
}

// The Dying state suspends doUpdate and collisions, so bricks do not stop the fall. Its time grows
// with the distance: from a height of 100 to a floor at -100 it takes 0.6 seconds.
void MyActor::DieMe() {
    state_ = ObjectState::Dying;
    const Vec2 floor{getPosition().x, floorY_};
    const float seconds = getPosition().distanceTo(floor) * DyingSecondsPerPoint;
    runAction(
        qx::Sequence::create()->then(action::moveTo(seconds, floor))->then([this] { endDying(); }));
}

void MyActor::endDying() {
    if (isPlayerOrBot()) {
        state_ = ObjectState::Active;
        // Without this the next collision pass would start from the position wanted before the
        // fall.
        desiredPosition_ = getPosition();
    } else {
        state_ = ObjectState::Gone;
        // Hiding alone would leave the body's rectangle where it fell.
        setPositionY(GoneY);
        setVisible(false);
    }
}

void MyActor::timeOut() {
    // Both codes are set, so neither the local nor the reported action still holds an earlier
    // animation.
    animation_ = serverAction_ = animType::TimeOut;
    state_ = ObjectState::TimedOut;
    stopAllActions();
    setVisible(false);
}

// The figure

void MyActor::changeSkin(const std::string& skinName) {
    const Character& character = CharacterManager::getInstance().findCharacter(skinName);
    setFigure(character.getSpineFile(), character.getName());
    playLooping("idle");
}

void MyActor::setFigure(const std::string& files, const std::string& skin) {
    if (skeleton_) {
        skeleton_->removeFromParent();
        // The blink that would have ended it has gone with the old figure.
        isImmortal_ = false;
    }
    skeleton_ =
        engine::SkeletonNode::createWithFiles(files + ".json", files + ".atlas", FigureScale);
    skeleton_->setSkin(skin);
    // The feet are taken from the content size at this moment, so the size has to be set before
    // the figure.
    skeleton_->setPosition(getContentSize().at(engine::anchor::Bottom));
    addChild(skeleton_);
}

bool MyActor::beginAnimation(animType code) {
    // The exchange comes first, so the code is recorded even for an actor without a figure.
    // Repeating the current code does not restart its animation.
    if (std::exchange(animation_, code) == code || !skeleton_) {
        return false;
    }
    // Clears the tilt that playHit may have left.
    setRotation(0);
    skeleton_->setTimeScale(1);
    return true;
}

void MyActor::playHit() {
    const bool isMirrored = getScaleX() < 0;
    // Both sides of the comparison account for mirroring, so the tilt follows the push: pushed
    // right, the actor tilts by 15 degrees whether mirrored or not, and pushed left by -15.
    setRotation(isMirrored == hitFromRight_ ? HitTiltDegrees : -HitTiltDegrees);
    playOnce("jump");
}

// Shield, arrow and speech

void MyActor::showParticleShield() {
    if (shieldSprite_) {
        return;
    }
    // The block must end even when its picture is missing.
    Sprite* shield = Sprite::create();
    shield->setSpriteFrameName("shield.png");
    shield->setPosition(getContentSize().center());
    shield->setScale(0);
    addChild(shield);
    shieldSprite_ = shield;

    // The two run side by side, and the longer one sets the length: the shield is full size after
    // 0.2 seconds but stays for 2.
    auto* glow = qx::Spawn::create()
                     ->with(action::scaleTo(ShieldGrowSeconds, 1))
                     ->with(action::blink(ShieldSeconds, ShieldBlinks));
    shield->runAction(qx::Sequence::create()->then(glow)->then([this] {
        isBlocking_ = false;
        std::exchange(shieldSprite_, nullptr)->removeFromParent();
    }));
}

void MyActor::setChooseChar() {
    if (chooseCharArrow_) {
        return;
    }
    chooseCharArrow_ = Sprite::createWithSpriteFrameName("choose_char_arrow.png");
    if (chooseCharArrow_) {
        chooseCharArrow_->setAnchorPoint(engine::anchor::Bottom);
        chooseCharArrow_->setScale(ArrowScale);
        addChild(chooseCharArrow_);
        bobArrowFrom(getContentSize().height + ArrowGap);
    }
}

void MyActor::bobArrowFrom(float y) {
    if (chooseCharArrow_) {
        // The bobbing is relative to where it starts, so the old one must end before the arrow is
        // placed; otherwise two would add up.
        chooseCharArrow_->stopAllActions();
        chooseCharArrow_->setPosition({getContentSize().width / 2, y});
        chooseCharArrow_->runAction(createBobbing());
    }
}

void MyActor::showAutoText(const std::string& text) {
    if (!isSpeakable_ || !getParent()) {
        return;
    }
    if (!speechBubble_) {
        speechBubble_ = SpeechBubble::create();
        if (!speechBubble_) {
            return;
        }
        // The bubble is made at the first text and reused for later ones. It needs the actor's
        // parent, so an actor outside a scene tree stays silent.
        getParent()->addChild(speechBubble_, getZOrder() + 1);
    }
    speechBubble_->say(text);
    moveSpeechBubble();
}

// Call this whenever the actor has moved, since a sibling does not follow by itself.
void MyActor::moveSpeechBubble() {
    if (speechBubble_) {
        speechBubble_->pointAt(getPosition() + Vec2{0, getContentSize().height});
    }
}

} // namespace vorlisk
