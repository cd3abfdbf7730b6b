/*
 * Moves a ball at a fixed sideways speed while gravity builds up its fall, until it is too old or
 * leaves the window. Each tick works out a desired position, resolves collisions with it, and then
 * looks for players and robots to meet.
 */
#include "match/world/Ball.h"

#include "QXCreateInstance.h"
#include "common/GameData.h"
#include "engine/scene/Stage.h"

namespace vorlisk {

using engine::Vec2;

namespace {

constexpr float LifeSeconds = 5;
// Both by the tick.
constexpr float RollSpeed = 4;
constexpr float RollDegrees = 10;

} // namespace

Ball* Ball::create(const std::string& picture, Vec2 start, Vec2 end, MyMap* map,
                   const Rivals& rivals) {
    return qx::createInstance<Ball>(&Ball::initWithName, picture, start, end, map, rivals);
}

bool Ball::initWithName(const std::string& picture, Vec2 start, Vec2 end, MyMap* map,
                        const Rivals& rivals) {
    if (!initProjectile(picture, start, end, map, rivals)) {
        return false;
    }
    setSpriteFrameName("ball.png");
    return true;
}

engine::Rect Ball::collisionBoundingBox() const {
    return atDesiredPosition(getBoundingBox());
}

void Ball::onUpdate(float dt) {
    if (state_ != ObjectState::Active) {
        return;
    }
    age_ += dt;
    // Sideways speed is set afresh from direct_, so a turn at a wall shows in the next tick's
    // movement. Only the vertical part accumulates.
    velocity_ = {signOf(direct_) * RollSpeed, velocity_.y + map_->getKinematics().gravity * dt};
    desiredPosition_ = getPosition() + velocity_;

    const auto [x, y] = desiredPosition_;
    // There is no upper limit, so a ball above the window lives on. One that ends here skips
    // collisions and hits nobody in its last tick.
    if (age_ > LifeSeconds || x < 0 || x > engine::stage().getWindowSize().width || y < 0) {
        finish();
        return;
    }
    resolveCollisionsOne();
    checkToKillPlayers();
    checkForRobotJump();
    setRotation(getRotation() + signOf(direct_) * RollDegrees);
}

// Unlike a dart, a ball also hits a player who is already down.
void Ball::checkToKillPlayers() {
    for (Player* player : rivals_.players) {
        if (!reaches(*player)) {
            continue;
        }
        if (isBlockedBy(*player)) {
            // A block ends the whole check, sparing the players later in the list, whereas a
            // strike lets the loop go on to them.
            return;
        }
        strike(*player, Singleton<GameData>::get().textBeHitMod());
    }
}

} // namespace vorlisk
