/*
 * Runs a falling spike through two phases, counted by stage_. While it hangs, it follows its
 * platform sideways and slips down a little at each stage. After the last stage it drops at a
 * fixed speed until it meets a player, another platform or a filled tile. The node carries the
 * position that collisions use, and a child sprite carries the picture.
 */
#include "match/world/Spike.h"

#include "QXCreateInstance.h"
#include "common/GameData.h"
#include "common/Motions.h"
#include "engine/actions/Actions.h"
#include "match/world/PlatHori.h"

namespace vorlisk {

using engine::Vec2;

namespace {

constexpr engine::Size SpikeSize{18, 18};
// Relative to the middle of the top edge, with the tip 18 points below it.
constexpr std::array<Vec2, 3> Triangle{{{-9, 0}, {9, 0}, {0, -18}}};

constexpr int WarningStages = 4;
constexpr float StageSeconds = 1;
// Four slips lower the spike by about one and a third tiles before it falls.
constexpr float SlipPerStage = MyMap::TileSize / 3;
constexpr float ShakeSeconds = 0.1f;
constexpr float ShakeStrength = 0.5f;
/// In points a second.
constexpr float SpikeFallSpeed = 100;

} // namespace

Spike* Spike::create(const std::string& name, Vec2 position, MyMap* map, const Rivals& rivals) {
    return qx::createInstance<Spike>(&Spike::initWithName, name, position, map, rivals);
}

bool Spike::initWithName(const std::string& name, Vec2 position, MyMap* map, const Rivals& rivals) {
    picture_ = Sprite::createWithSpriteFrameName("spike.png");
    // The same point serves as start and end, since a spike has no path to patrol.
    if (!picture_ || !Enemy::initWithName(name, position, position, map, rivals)) {
        return false;
    }
    kind_ = ObjectKind::Spike;
    stageTimer_ = StageSeconds;
    setContentSize(SpikeSize);
    setAnchorPoint(engine::anchor::Top);

    picture_->setAnchorPoint(engine::anchor::Top);
    picture_->setPosition(SpikeSize.at(engine::anchor::Top));
    addChild(picture_);
    doShaker();
    return true;
}

void Spike::doShaker() {
    // The shaking runs on the child picture, so that it does not disturb the node's position.
    picture_->runAction(engine::action::forever(Shaker::create(ShakeSeconds, ShakeStrength, 0)));
}

void Spike::hangFrom(PlatHori* platform) {
    setPlatform(platform);
    if (platform) {
        // A spike at x = 110 under a platform at 100 keeps an offset of 10. The spike must
        // therefore be in place before this call.
        platformOffsetX_ = getPosition().x - platform->getPosition().x;
    }
}

void Spike::onUpdate(float dt) {
    if (state_ != ObjectState::Active) {
        return;
    }
    if (stage_ < WarningStages) {
        hang(dt);
    } else {
        fall(dt);
    }
}

void Spike::hang(float dt) {
    if (const PlatHori* platform = getPlatform()) {
        setPositionX(platform->getPosition().x + platformOffsetX_);
    }
    stageTimer_ -= dt;
    if (stageTimer_ > 0) {
        return;
    }
    stageTimer_ = StageSeconds;
    setPositionY(getPosition().y - SlipPerStage);
    // The fourth slip stops the shaking, and the fall begins on the next tick.
    if (++stage_ == WarningStages) {
        picture_->stopAllActions();
    }
}

void Spike::fall(float dt) {
    setPositionY(getPosition().y - SpikeFallSpeed * dt);
    // Below the map nothing is empty either, so every fall ends.
    if (map_->isEmptyAt(getPosition())) {
        checkToBeHit();
    } else {
        finish();
    }
}

bool Spike::touches(const engine::Rect& rect) const {
    return outlineCrosses(Triangle, getPosition(), rect);
}

void Spike::checkToBeHit() {
    // The loop goes on after a hit, so one spike can strike both players in the same tick.
    for (Player* player : rivals_.players) {
        checkToBeHitByPlayer(*player);
    }
    forEachPlatform(platformLayer_, [this](auto& platform) { checkToBeHitByPlatform(platform); });
}

void Spike::checkToBeHitByPlayer(Player& player) {
    // Blocking is not tested: a shielded player uses the spike up too, and shootMe then shows the
    // shield.
    if (!player.isStunned() && !player.isImmortal() && touches(player.getMyRectForKill())) {
        finish();
        player.shootMe(Singleton<GameData>::get().textBeHitMod());
    }
}

void Spike::checkToBeHitByPlatform(const PlatHori& platform) {
    // The platform it hung from is skipped, since the spike starts its fall close to it and could
    // end at once.
    if (&platform != getPlatform() && touches(platform.getMyRect())) {
        finish();
    }
}

} // namespace vorlisk
