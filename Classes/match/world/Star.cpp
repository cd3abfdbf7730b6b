/*
 * Watches for a player touching the goal and reports the win to that player. onUpdate first checks
 * that the player nearest to the synced position is within a window's size, then hands over to
 * onOtherUpdate, which holds the actual touch test. Only the local player and a bot are tested, so
 * a remote person's win has to be noticed on their own client.
 */
#include "match/world/Star.h"

#include "QXCreateInstance.h"
#include "engine/core/Assert.h"
#include "engine/scene/Stage.h"
#include "match/world/LevelObject.h"

namespace vorlisk {

using engine::Vec2;

Star* Star::create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals) {
    const LevelObject object(properties, *map);
    if (!ENGINE_ASSERT(object.has({"x", "y", "width", "height"}))) {
        return nullptr;
    }
    // A star wins the round, and is worth no points.
    ENGINE_ASSERT(!object.has({"score"}));
    return qx::createInstance<Star>(&Star::initWithPos, object.getRect().center(), map, rivals);
}

bool Star::initWithPos(Vec2 position, MyMap* map, const Rivals& rivals) {
    if (!initWithName("star", map)) {
        return false;
    }
    kind_ = ObjectKind::Star;
    actionCode_ = animType::Idle;
    rivals_ = rivals;
    placeAt(position);
    runAnim();
    return true;
}

void Star::onUpdate(float dt) {
    const Vec2 gap = getPosition() - getPlayer(syncPosition_).getPosition();
    const engine::Size window = engine::stage().getWindowSize();
    // Both axes must be in range: a star two window widths away is skipped even at the same
    // height.
    if (std::abs(gap.x) <= window.width && std::abs(gap.y) <= window.height) {
        onOtherUpdate(dt);
    }
}

void Star::onOtherUpdate(float /*dt*/) {
    // Once there is a collector, the local player is no longer tested and cannot win from this
    // star again.
    if (!collector_ && touches(rivals_.getLocal())) {
        award(rivals_.getLocal());
    }
    if (Robot* bot = rivals_.getBot(); bot && touches(*bot)) {
        award(*bot);
    }
}

Player& Star::getPlayer(Vec2 point) const {
    const auto& [first, second] = rivals_.players;
    const bool isSecondNearer =
        second->getPosition().distanceTo(point) < first->getPosition().distanceTo(point);
    // At equal distances the first player is chosen.
    return isSecondNearer ? *second : *first;
}

bool Star::touches(const Player& player) const {
    return player.getMyRect().intersects(rectAround(getPosition(), MyMap::TileBox));
}

void Star::award(Player& player) {
    collector_ = &player;
    player.reachGoal(getPosition());
}

} // namespace vorlisk
