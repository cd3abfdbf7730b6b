/*
 * Runs a creature in two layers. On player 1's client onUpdate() simulates falling, patrolling and
 * throwing on syncPosition_ and actionCode_; onOtherUpdate() then draws the creature from
 * serverPosition_ and serverAction_ and settles touches and strikes with the players. The
 * simulation calls the drawing layer at its end, but a tick taken up by a throw returns before
 * that. A throw is an action sequence that holds actionCode_ until its last step, with the
 * projectile let go halfway.
 */
#include "match/world/Enemy.h"

#include "QXCreateInstance.h"
#include "QXGrowableActions.h"
#include "common/GameData.h"
#include "common/SoundManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"
#include "match/world/Ball.h"
#include "match/world/Dart.h"
#include "match/world/LevelObject.h"
#include "match/world/PlatHori.h"
#include "match/world/WorldHost.h"

namespace vorlisk {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr engine::Size WalkerSize{20, 38};
/// In points a second.
constexpr float WalkSpeed = 40;
constexpr float WalkTimeScale = 2;

constexpr float ThrowCooldownSeconds = 4;
/// The length of a throw for a creature that has no animation to go by.
constexpr float PlainThrowSeconds = 1;
/// The parts of its animation that pass before a throw, and again after it.
constexpr float DartWindUp = 1.0f / 2;
constexpr float BallWindUp = 1.0f / 8;

/// How deep a player's feet may be in a creature's head, and still count as landing on it.
constexpr float StompDepth = 4;
/// How near a threat comes before the bot jumps.
constexpr float BotAlarmDistance = 90;

// Creatures with other names get no skeleton and no size in initWithName(), and don't patrol.
bool isWalkerName(std::string_view name) {
    return name == "horg" || name == "buffalo" || name == "husky";
}

bool isThrow(animType code) {
    return code == animType::Attack || code == animType::ThrowBall;
}

/// On a platform the bot jumps along with it, to come down on it again.
mctsMove findDodge(const PlatHori* platform) {
    if (!platform) {
        return mctsMove::Jump;
    }
    if (platform->isMovingLeft()) {
        return platform->isMoveFast() ? mctsMove::LongLeapLeft : mctsMove::LongJumpLeft;
    }
    return platform->isMoveFast() ? mctsMove::LongLeapRight : mctsMove::LongJumpRight;
}

} // namespace

Enemy* Enemy::create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals) {
    const LevelObject object(properties, *map);
    if (!ENGINE_ASSERT(object.has({"name", "type", "x", "y", "width"}))) {
        return nullptr;
    }
    const Rect stretch = object.getRect();
    // The bottom edge of the object is the path: with x 100 and width 80 the creature goes between
    // 100 and 180. The weapon is set afterwards, and an unknown type leaves it unarmed.
    Enemy* enemy =
        create(object.getName(), stretch.origin, {stretch.right(), stretch.bottom()}, map, rivals);
    if (enemy) {
        const std::string type = object.getType();
        enemy->weapon_ = type == "dart"   ? Weapon::Dart
                         : type == "ball" ? Weapon::Ball
                                          : Weapon::None;
    }
    return enemy;
}

Enemy* Enemy::create(const std::string& name, Vec2 start, Vec2 end, MyMap* map,
                     const Rivals& rivals) {
    return qx::createInstance<Enemy>(&Enemy::initWithName, name, start, end, map, rivals);
}

bool Enemy::initWithName(const std::string& name, Vec2 start, Vec2 end, MyMap* map,
                         const Rivals& rivals) {
    if (!MySprite::init(name, map)) {
        return false;
    }
    kind_ = ObjectKind::Creature;
    animation_ = animType::Idle;
    rivals_ = rivals;
    pathOrigin_ = start;
    pathTarget_ = end;
    // x decides the direction, and y only on an upright path, where going up counts as Right. Two
    // equal points give Left.
    const bool goesForward = start.x != end.x ? start.x < end.x : start.y < end.y;
    direct_ = moveDirect_ = goesForward ? NMDirect::Right : NMDirect::Left;
    placeAt(start);

    isWalker_ = isWalkerName(name);
    if (isWalker_) {
        setContentSize(WalkerSize);
        setAnchorPoint(engine::anchor::Bottom);
        setFigure("spine/creep_anim", name);
    }
    // Must follow setFigure(), since a walker starts its walk animation here.
    setAnimation();
    return true;
}

void Enemy::onExit() {
    // The projectile holds its thrower too, and neither would ever be freed.
    thrownProjectile_ = nullptr;
    MyActor::onExit();
}

Rect Enemy::getMyRect() const {
    // Stands on the position, which is at the feet. The width is fixed whatever the content size
    // is; only the height comes from it.
    return rectAbove(getPosition(), {WalkerSize.width, getContentSize().height});
}

void Enemy::shootMe() {
    MyActor::shootMe();
    runAnimation(animType::Lying);
    // Frozen, though Lying is what is played: followReportedAction() compares with Frozen to tell
    // a stun of this client's own from one that was merely reported.
    actionCode_ = animType::Frozen;
}

// Player 1's tick

void Enemy::onUpdate(float dt) {
    // Comes before the early returns, so a creature that is stunned or throwing still falls.
    doFallingByGravity();
    if (isThrow(actionCode_)) {
        setAnim(actionCode_);
        // Skips onOtherUpdate(), so during its throw the creature neither moves on this client nor
        // meets players here.
        return;
    }
    if (!isStunned()) {
        if (handleWeapon(dt)) {
            return;
        }
        if (isWalker_) {
            doWalking(dt);
        }
    }
    onOtherUpdate(dt);
}

void Enemy::doFallingByGravity() {
    // The velocity is in points per step, not per second, as it is added to the position below
    // without dt.
    velocity_.y += map_->getKinematics().gravity / engine::StepsPerSecond;
    desiredPosition_ = syncPosition_ + velocity_;
    checkBelowIsBrick();
}

void Enemy::checkBelowIsBrick() {
    const TilePos below = MyMap::tilePosFromLocation(syncPosition_) + TilePos{0, -1};
    const Rect floor = MyMap::rectFromTilePos(below);
    const Rect body = rectAbove(desiredPosition_, getMyRect().size);
    // A standing creature is pulled into the floor and put back in every step. With the floor's
    // top at 64, a pull of 0.2 gives 63.8, which overlaps the floor, so y returns to 64 and the
    // speed to zero.
    onGround_ = map_->whatTileNoBorderIs(below) != gid::Empty && body.intersects(floor);
    if (onGround_) {
        desiredPosition_.y = floor.top();
        velocity_.y = 0;
    }
    // Only y is taken over; x belongs to doWalking().
    syncPosition_.y = desiredPosition_.y;
}

void Enemy::doWalking(float dt) {
    const float sign = signOf(moveDirect_);
    // The sign makes one test serve both directions. Going right to 180, x = 180.3 gives -0.3 and
    // turns the creature; then, going left to 100, the product is 80.3 and it walks on.
    const bool hasWayToGo = (pathTarget_.x - syncPosition_.x) * sign > 0;
    if (hasWayToGo && NextBelowIsBrick()) {
        syncPosition_.x += sign * WalkSpeed * dt;
    } else {
        turnAround();
    }
}

bool Enemy::NextBelowIsBrick() const {
    // Looks one column ahead and one row down, so the creature turns at a ledge before stepping
    // off it.
    const TilePos ahead{moveDirect_ == NMDirect::Left ? -1 : 1, -1};
    return map_->whatTileNoBorderIs(MyMap::tilePosFromLocation(syncPosition_) + ahead) !=
           gid::Empty;
}

void Enemy::turnAround() {
    // Both lines belong together: doWalking() relies on the target lying on the side that
    // moveDirect_ points to. direct_, the side it faces, is left to the callers and to
    // onOtherUpdate().
    std::swap(pathOrigin_, pathTarget_);
    moveDirect_ = opposite(moveDirect_);
}

// Throwing

/// True when the weapon takes up the whole tick.
bool Enemy::handleWeapon(float dt) {
    if (!onGround_ || throwCooldown_ > 0) {
        // Not reached while a throw is running, so the cooldown starts after it. A dart throw of 1
        // second is followed by 4 seconds of waiting, which makes 5 between throws at the least.
        throwCooldown_ -= dt;
        return false;
    }
    // Once the cooldown is over, a projectile still in flight makes the creature stand and wait.
    // The tick that finds it Gone just drops it, so a new throw comes a tick later at the
    // earliest.
    if (thrownProjectile_) {
        if (thrownProjectile_->getState() == ObjectState::Gone) {
            thrownProjectile_ = nullptr;
        }
        return true;
    }
    if (!PlayerIsInWeaponArea()) {
        return false;
    }
    throwWeapon();
    throwCooldown_ = ThrowCooldownSeconds;
    return true;
}

/// Also turns the creature towards that player.
bool Enemy::PlayerIsInWeaponArea() {
    const float x = getPosition().x;
    // An unarmed creature, or one outside the screen's width, does not throw.
    if (weapon_ == Weapon::None || x <= 0 || x >= engine::stage().getWindowSize().width) {
        return false;
    }
    const TilePos own = MyMap::tilePosFromLocation(getPosition());
    bool found = false;
    for (const Player* player : rivals_.players) {
        const TilePos theirs = MyMap::tilePosFromLocation(player->getPosition());
        // Sharing the row is enough; the distance along it doesn't matter.
        if (theirs.y != own.y) {
            continue;
        }
        found = true;
        // Negative means that the player is behind; in the same column it is zero and nothing
        // turns. With players on both sides, the last one in the list decides.
        if ((theirs.x - own.x) * signOf(moveDirect_) < 0) {
            turnAround();
            // Needed here because a tick with a throw skips onOtherUpdate(), which otherwise sets
            // the facing.
            direct_ = moveDirect_;
        }
    }
    return found;
}

void Enemy::throwWeapon() {
    if (weapon_ == Weapon::Ball) {
        throwBall();
    } else {
        // Means a dart, as PlayerIsInWeaponArea() has already turned away a creature without a
        // weapon.
        throwDart();
    }
}

void Enemy::throwDart() {
    runThrow(animType::Attack, getThrowSeconds("throw_suriken") * DartWindUp);
    playSound(sound::ThrowDart);
}

void Enemy::throwBall() {
    runThrow(animType::ThrowBall, getThrowSeconds("throw_ball") * BallWindUp);
    playSound(sound::ThrowBall);
}

float Enemy::getThrowSeconds(const char* animation) const {
    return skeleton_ ? skeleton_->getAnimationDuration(animation) : PlainThrowSeconds;
}

// The given time passes twice, before and after the release. For an animation of 1 second a dart
// takes 0.5 + 0.5, the whole of it, but a ball 0.125 + 0.125, a quarter.
void Enemy::runThrow(animType code, float halfSeconds) {
    // Set at once, so that onUpdate() stays in its throwing branch until the last step of the
    // sequence sets Walk.
    actionCode_ = code;
    runAction(qx::Sequence::create()
                  ->delay(halfSeconds)
                  ->then([this] { letGo(); })
                  ->delay(halfSeconds)
                  ->then([this] { actionCode_ = animType::Walk; }));
}

void Enemy::letGo() {
    WorldHost* host = map_->getHost();
    if (host && weapon_ == Weapon::Ball) {
        thrownProjectile_ = host->throwBall(*this, NMDirect::None);
    } else if (host) {
        thrownProjectile_ = host->throwDart(*this, NMDirect::None);
    }
}

// Every client's tick

void Enemy::onOtherUpdate(float /*dt*/) {
    // The height is taken from the report at once, even for a creature that is stunned; x is
    // approached in steps by doOtherWalking().
    setPositionY(serverPosition_.y);
    if (followReportedAction()) {
        return;
    }
    // The facing comes from the gap still to be walked, so it must be read before the step that
    // closes it. Without a gap the old facing stays.
    if (const float x = getPosition().x; x != serverPosition_.x) {
        direct_ = x < serverPosition_.x ? NMDirect::Right : NMDirect::Left;
    }
    setAnim(serverAction_);
    doOtherWalking();
    meetPlayers();
}

/// True when that is all for this tick.
bool Enemy::followReportedAction() {
    if (serverAction_ == animType::Die && state_ == ObjectState::Active) {
        DieMe();
        return true;
    }
    const bool looksFrozen = animation_ == animType::Frozen;
    if (isStunned() && !looksFrozen) {
        freezeMe();
        return true;
    }
    // A stun that only player 1 saw lasts for as long as it is reported.
    const bool isDownByReport =
        serverAction_ == animType::Frozen && actionCode_ != animType::Frozen;
    // Where this client stunned the creature itself, actionCode_ is Frozen as well, and it gets up
    // when its own stun ends. Where just the report says Frozen, it stays down until the report
    // changes.
    if (!isStunned() && looksFrozen && !isDownByReport) {
        setAnimation();
    }
    if (isThrow(serverAction_)) {
        setAnim(serverAction_);
        return true;
    }
    return false;
}

void Enemy::doOtherWalking() {
    if (const auto next = stepTowardsReport()) {
        setPosition(*next);
    }
}

// Animation

void Enemy::setAnimation() {
    if (isWalker_) {
        setAnim(animType::Walk);
        // The report is overwritten too. Otherwise onOtherUpdate(), which goes on after this,
        // would play the old Frozen again in the same tick.
        actionCode_ = serverAction_ = animType::Walk;
    }
}

void Enemy::setAnim(animType code) {
    mirrorByDirect();
    runAnimation(code);
}

void Enemy::mirrorByDirect() {
    setScaleX(direct_ == NMDirect::Right ? -1 : 1);
}

void Enemy::runAnimation(animType code) {
    if (!beginAnimation(code)) {
        return;
    }
    switch (code) {
    case animType::Idle:
        return playLooping("idle");
    case animType::Walk:
        skeleton_->setTimeScale(WalkTimeScale);
        return playLooping("walk");
    case animType::Attack:
        return playOnce("throw_suriken");
    case animType::ThrowBall:
        return playOnce("throw_ball");
    case animType::Hit:
        return playHit();
    case animType::Frozen:
    case animType::Lying:
        return playOnce(hitFromRight_ ? "falls_2" : "falls_1");
    default:
        return;
    }
}

// The players

void Enemy::meetPlayers() {
    // Touches are tested for the local player and the bot, strikes for the local and the other
    // player.
    checkToKillPlayer(rivals_.getLocal());
    if (Robot* bot = rivals_.getBot()) {
        checkToKillPlayer(*bot);
    }
    checkToBeKilled(rivals_.getLocal());
    checkToBeKilled(rivals_.getOther());
}

void Enemy::checkToKillPlayer(Player& player) {
    const Rect body = getMyRect();
    const Rect target = player.getMyRectForKill();
    if (state_ != ObjectState::Active || !player.isVulnerable() || !body.intersects(target)) {
        return;
    }
    // With the creature's top at 138, feet at 134 or higher stun the creature, while feet at 130
    // mean that the player is hit.
    if (target.bottom() >= body.top() - StompDepth) {
        shootMe();
    } else {
        player.rollDefense();
        player.shootMe(Singleton<GameData>::get().textBeHitMod());
    }
}

void Enemy::checkToBeKilled(Player& player) {
    const Rect body = getMyRect();
    const Rect weapon = player.getRectWeapon();
    if (!weapon.intersects(body)) {
        return;
    }
    if (player.isAttacking()) {
        // The left edges are compared, so the creature is pushed away from the side that the
        // weapon reaches in from.
        knockBack(body.left() > weapon.left() ? NMDirect::Right : NMDirect::Left);
        // A bot that is not attacking yet begins to here; its strike can count in a later tick,
        // when isAttacking() holds.
        shootMe();
    } else if (player.getKind() == ObjectKind::Bot) {
        player.autoAttack();
    }
}

void Enemy::checkForRobotJump() {
    Robot* bot = rivals_.getBot();
    if (!bot || !bot->isOnGround()) {
        return;
    }
    const Vec2 toBot = bot->collisionPlatForm().origin - getPosition();
    // Counts as coming when the bot is on the side that this object faces. Facing right, a bot 80
    // points ahead at the same height is made to jump, one 80 behind is not, nor is one 95 ahead.
    const bool isComing = (direct_ == NMDirect::Right) == (toBot.x > 0);
    if (isComing && std::abs(toBot.y) <= MyMap::TileSize && toBot.length() <= BotAlarmDistance) {
        bot->DoMove(findDodge(bot->getPlatform()));
    }
}

} // namespace vorlisk
