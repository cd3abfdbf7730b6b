/*
 * Runs a player's tick in one of two ways. For one simulated here, doUpdate turns the keys into
 * velocity and a desired position, picks the animation and then tests whether the opponent's
 * weapon touches the body, so a hit is decided by the tick of the one who is struck. For the other
 * client's player, doOtherUpdate applies a reported end or hit, and otherwise steps towards the
 * reported position. Both ways share takeHit and runAnimation. An attack is a timed sequence over
 * two flags: isAttacking_ while the weapon can strike, and isWeaponReady_ once the next attack may
 * begin.
 */
#include "match/world/Player.h"

#include "QXCreateInstance.h"
#include "QXGrowableActions.h"
#include "common/CharacterManager.h"
#include "common/GameData.h"
#include "common/SoundManager.h"
#include "common/Stats.h"
#include "engine/core/Random.h"
#include "match/world/WorldHost.h"

#include <algorithm>

namespace vorlisk {

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr Size ContentSize{16, 32};
constexpr Size BodySize{20, 32};
constexpr Size PlatformBodySize{10, 32};
constexpr float WeaponReach = 20;

/// The parts of a throw before and after the weapon leaves the hand.
struct ThrowTiming {
    float windUp;
    float followThrough;
};
// The two parts add up to 1, so the kind of throw changes when the weapon leaves the hand, but not
// how long the attack lasts.
constexpr ThrowTiming UsualThrow{0.6f, 0.4f};
constexpr ThrowTiming QuickThrow{0.4f, 0.6f};
constexpr const char* QuickThrower = "Kessun";

const GameData& taunts() {
    return Singleton<GameData>::get();
}

} // namespace

PlayerSkills PlayerSkills::of(const Character& character) {
    return {.runSpeed = getSpeedSkill(character.getSpeed()),
            .defense = static_cast<float>(getDefense(character.getDefense())),
            .attackType = character.getAttackType(),
            .weaponFile = character.getWeaponFile(),
            .attackPeriod = getAttSpeed(character.getAttackSpeed())};
}

Player* Player::create(const std::string& characterName, Vec2 position, MyMap* map) {
    return qx::createInstance<Player>(&Player::initWithName, characterName, position, map);
}

bool Player::initWithName(const std::string& characterName, Vec2 position, MyMap* map) {
    if (!MySprite::init(characterName, map)) {
        return false;
    }
    kind_ = ObjectKind::Player;
    floorY_ = 0;
    setContentSize(ContentSize);
    setAnchorPoint(engine::anchor::Bottom);
    placeAt(position);
    // Needs the content size and the position set above, since it makes a pass for each tile of
    // the height and may push the player out of a wall.
    resolveCollisions();
    changeSkin(characterName);
    return true;
}

void Player::face(NMDirect direct) {
    direct_ = direct;
    // The mirrored scale is more than a picture: getRectWeapon reads its sign to choose the side.
    setScale(direct == NMDirect::Left ? -1 : 1, 1);
}

// Rectangles

Rect Player::getMyRect() const {
    return rectAbove(getPosition(), BodySize);
}

Rect Player::getMyRectForKill() const {
    return isImmortal() ? Rect{} : getMyRect();
}

Rect Player::getMyRectForPlat() const {
    return rectAbove(getPosition(), PlatformBodySize);
}

Rect Player::getRectWeapon() const {
    // At x 100 the reach is 92 to 128 facing right and 72 to 108 facing left.
    Rect reach = rectAbove(getPosition(), ContentSize);
    reach.size.width += WeaponReach;
    if (getScaleX() < 0) {
        reach.origin.x -= WeaponReach;
    }
    return reach;
}

// The tick of a player that this client simulates

void Player::doUpdate(float dt) {
    moveSpeechBubble();
    if (isStunned()) {
        input_.left = input_.right = input_.jump = false;
    }
    // Before accelerate, so that gravity and the speed limits act on the jump within the same
    // tick.
    jumpIfAsked(dt);
    accelerate(dt);
    desiredPosition_ = getPosition() + velocity_;
    desiredPosition_.y = std::max(desiredPosition_.y, floorY_);

    // Ahead of the hit test below, so that the reaction to a blow on this tick is not replaced by
    // running or idling.
    if (!isStunned()) {
        setAnimation();
    }
    checkToBeKillByOther();
    if (kind_ == ObjectKind::Bot) {
        checkToKillPlayer();
    }
}

void Player::jumpIfAsked(float dt) {
    if (!input_.jump || !canJump_) {
        return;
    }
    velocity_.y = map_->getKinematics().jumpForce * dt;
    canJump_ = false;
    if (kind_ != ObjectKind::Bot && !getPlatform() && onGround_) {
        playSound(sound::Jump);
    }
}

// Every level is laid out to the point for these sums, in this order and in single precision.
void Player::accelerate(float dt) {
    const Kinematics& rules = map_->getKinematics();
    // On the ground runSpeed is both the force and the top speed; in the air the force and the
    // limits come from the map's rules.
    const float walkForce = onGround_ ? skills_.runSpeed : rules.airWalkForce;
    if (input_.right) {
        velocity_.x += walkForce * dt;
    } else if (input_.left) {
        velocity_.x -= walkForce * dt;
    }
    velocity_.y += rules.gravity * dt;
    velocity_.x *= rules.friction;

    velocity_.x = onGround_ ? std::clamp(velocity_.x, -skills_.runSpeed, skills_.runSpeed)
                            : std::clamp(velocity_.x, rules.minVelocity.x, rules.maxVelocity.x);
    velocity_.y = std::clamp(velocity_.y, rules.minVelocity.y, rules.maxVelocity.y);
}

void Player::landOn(PlatHori* platform, float lift) {
    setPlatform(platform);
    onGround_ = true;
    velocity_.y = 0;
    desiredPosition_.y += lift;
    setPosition(desiredPosition_);
    if (isStunned()) {
        lyingMe();
    }
}

void Player::reachGoal(Vec2 starPosition) {
    state_ = ObjectState::AtGoal;
    if (kind_ == ObjectKind::Bot) {
        animation_ = animType::AtGoal;
        return;
    }
    serverAction_ = animType::AtGoal;
    runAnimation(animType::AtGoal);
    setPosition(starPosition);
}

// Animation

void Player::setAnimation() {
    const bool runs = input_.left || input_.right;
    if (runs) {
        face(input_.right ? NMDirect::Right : NMDirect::Left);
    }
    // Comes after face, so that the attack goes the way of the key held now.
    if (input_.attack && !isAttacking_) {
        doAttack();
    }
    if (isAttacking_) {
        return;
    }
    if (onGround_) {
        runAnimation(runs ? animType::Run : animType::Idle);
    } else if (velocity_.y != 0) {
        runAnimation(velocity_.y > 0 ? animType::Jump : animType::Fall);
    }
}

void Player::runAnimation(animType code) {
    if (!beginAnimation(code)) {
        return;
    }
    switch (code) {
    case animType::Idle:
    case animType::Frozen:
        return playLooping("idle");
    case animType::Run:
        return playLooping("run");
    case animType::Jump:
        return playOnce("jump");
    case animType::Attack:
        return playOnce("attack");
    case animType::Hit:
        return playHit();
    case animType::Lying:
        return playOnce(hitFromRight_ ? "fall2" : "fall1");
    default:
        return;
    }
}

// Attacking

void Player::doAttack() {
    if (!isWeaponReady_) {
        return;
    }
    if (skills_.attackType == AttackType::Throw) {
        doThrowDart();
    } else {
        doHit();
    }
}

void Player::doHit() {
    // With a period of 1 second and an animation of 0.4, the weapon can strike until 0.4 and is
    // ready again at 1.
    const float seconds = beginAttack();
    runAction(qx::Sequence::create()
                  ->delay(seconds)
                  ->then([] { playSound(sound::Swing); })
                  ->then([this] { endAttack(); })
                  ->delay(skills_.attackPeriod - seconds)
                  ->then([this] { isWeaponReady_ = true; }));
}

void Player::doThrowDart() {
    const float seconds = beginAttack();
    const ThrowTiming timing = getName() == QuickThrower ? QuickThrow : UsualThrow;
    // An attack of 0.5 seconds lets go of the weapon at 0.3, or at 0.2 with the quick timing.
    runAction(qx::Sequence::create()
                  ->delay(seconds * timing.windUp)
                  ->then([this] { throwWeapon(); })
                  ->delay(seconds * timing.followThrough)
                  ->then([this] { endAttack(); })
                  ->delay(skills_.attackPeriod - seconds)
                  ->then([this] { isWeaponReady_ = true; }));
}

/// Gives the seconds that the attack lasts.
float Player::beginAttack() {
    isAttacking_ = true;
    isWeaponReady_ = false;
    runAnimation(animType::Attack);
    // At a time scale of 2, a clip of 0.8 seconds lasts 0.4. The period caps the result, so that
    // the delay after the attack cannot be negative.
    const float animationSeconds =
        skeleton_->getAnimationDuration("attack") / skeleton_->getTimeScale();
    return std::min(animationSeconds, skills_.attackPeriod);
}

void Player::endAttack() {
    isAttacking_ = false;
    runAnimation(animType::Idle);
}

void Player::throwWeapon() {
    playSound(sound::ThrowDart);
    moveDirect_ = direct_;
    if (WorldHost* host = map_->getHost()) {
        host->throwDart(*this, direct_);
    }
}

void Player::checkToKillPlayer() {
    if (!other_ || isStunned() || other_->isStunned()) {
        return;
    }
    const Rect weapon = getRectWeapon();
    const Rect target = other_->getMyRectForKill();
    if (!other_->isImmortal() && weapon.intersects(target)) {
        // This merely turns the bot and starts the attack; whether it strikes is tested in the
        // other player's own tick, by checkToBeKillByOther.
        direct_ = weapon.left() < target.left() ? NMDirect::Right : NMDirect::Left;
        autoAttack();
    }
}

// Being hit

void Player::checkToBeKillByOther() {
    // An immortal player's empty rectangle lies in the map's corner, where a weapon can touch it.
    if (!other_ || !other_->isAttacking() || isStunned() || isImmortal()) {
        return;
    }
    const Rect body = getMyRectForKill();
    const Rect weapon = other_->getRectWeapon();
    if (!body.intersects(weapon)) {
        return;
    }
    // A roll that holds has set blocking, so shootMe ends in the shield, and the knock-back, the
    // texts and the struck sound are left out.
    if (rollDefense()) {
        shootMe();
        return;
    }
    knockBack(weapon.left() < body.left() ? NMDirect::Right : NMDirect::Left);
    shootMe();
    showAutoText(taunts().textBeHit());
    letOtherGloat();
    playSound(sound::Struck);
}

bool Player::rollDefense() {
    // A defence of 30 holds on a roll of 30 or less; 0 never holds, and 100 always does.
    const bool holds = skills_.defense >= static_cast<float>(engine::randomInt(1, 100));
    if (holds) {
        setBlocking(true);
    }
    return holds;
}

void Player::shootMe() {
    takeHit(animType::Hit);
}

void Player::shootMe(const std::string& text) {
    if (!isBlocking()) {
        showAutoText(text);
    }
    shootMe();
}

void Player::freezeMe() {
    // The result is not needed here, since takeHit reads the flag that the roll sets; the roll
    // must therefore come first.
    rollDefense();
    takeHit(animType::Frozen);
}

void Player::takeHit(animType reaction) {
    if (isBlocking()) {
        showParticleShield();
        immoralMe();
        return;
    }
    // The stun stops the actions that would have ended the attack.
    isWeaponReady_ = true;
    isAttacking_ = false;
    // Named by its class because Player's own shootMe calls takeHit, and the two would call each
    // other without end.
    MyActor::shootMe();
    runAnimation(reaction);
}

void Player::letOtherGloat() {
    if (other_) {
        other_->showAutoText(taunts().textHit());
    }
}

// The tick of the other client's player

void Player::doOtherUpdate(float /*dt*/) {
    if (followReportedEnd() || followReportedHit()) {
        return;
    }
    if (!isStunned()) {
        stopStunTint();
    }
    delaySimulatePos(serverAction_);
}

/// True when that is all for this tick.
bool Player::followReportedEnd() {
    // A player who timed out or reached the goal needs nothing more; in any other inactive state
    // the reports are still followed.
    if (state_ != ObjectState::Active) {
        return state_ == ObjectState::TimedOut || state_ == ObjectState::AtGoal;
    }
    switch (serverAction_) {
    case animType::TimeOut:
        timeOut();
        return true;
    case animType::AtGoal:
        state_ = ObjectState::AtGoal;
        runAnimation(animType::AtGoal);
        return true;
    case animType::Die:
        DieMe();
        return true;
    default:
        return false;
    }
}

/// True when that is all for this tick.
bool Player::followReportedHit() {
    // The stored action is not cleared after use, so without this test a single reported hit would
    // be applied again on the next tick.
    if (serverAction_ == animation_) {
        return false;
    }
    switch (serverAction_) {
    case animType::Lying:
        // Lying can be reported before a hit was seen here, so the hit is made up for first.
        if (!isStunned()) {
            shootMe();
            letOtherGloat();
        }
        lyingMe();
        return true;
    case animType::Hit:
        shootMe();
        letOtherGloat();
        return true;
    case animType::Frozen:
        freezeMe();
        return true;
    default:
        return false;
    }
}

void Player::delaySimulatePos(animType action) {
    const std::optional<Vec2> next = stepTowardsReport();
    if (!next) {
        return;
    }
    setPosition(*next);
    face(direct_);
    runAnimation(action);
    if (isBlocking()) {
        // Cleared as the shield is shown, so that one block gives one shield.
        setBlocking(false);
        showParticleShield();
    }
}

} // namespace vorlisk
