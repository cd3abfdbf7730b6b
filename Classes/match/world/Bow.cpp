/*
 * Draws a bowstring at a steady interval and then asks the world's host for the real arrow.
 * onUpdate() counts shootTimer_ down and starts shoot(), which animates the arrow sprite on the
 * string. Once the animation's length has passed, letGo() hides that sprite through relax() and
 * calls the host, so the sprite is just a picture and does not fly itself.
 */
#include "match/world/Bow.h"

#include "QXCreateInstance.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"
#include "match/world/LevelObject.h"
#include "match/world/WorldHost.h"

namespace vorlisk {

using engine::Vec2;

namespace {

constexpr engine::Size BowSize{47, 56};
constexpr float SkeletonScale = 0.25f;
/// Where the tail of the arrow rests on the string.
constexpr Vec2 ArrowRest = BowSize.center() + Vec2{1, 0};

constexpr float ArrowFadeSeconds = 0.8f;
constexpr float DrawDelaySeconds = 0.4f;
constexpr float DrawLength = BowSize.width * 0.35f;
/// The part of the shot's animation that drawing the string takes.
constexpr float DrawShare = 0.4f;

} // namespace

Bow* Bow::create(const engine::ValueMap& properties, MyMap* map) {
    const LevelObject object(properties, *map);
    const std::vector<Vec2> line = object.getPath();
    // Without a direction its arrows would hang in the air and pile up.
    if (!ENGINE_ASSERT(object.has({"x", "y"}) && line.size() >= 2 && line[0] != line[1])) {
        return nullptr;
    }
    return create("bow", line[0], line[1], map, object.getType() == "slow");
}

Bow* Bow::create(const std::string& name, Vec2 start, Vec2 end, MyMap* map, bool slow) {
    return qx::createInstance<Bow>(&Bow::initWithName, name, start, end, map, slow);
}

bool Bow::initWithName(const std::string& name, Vec2 start, Vec2 end, MyMap* map, bool slow) {
    arrowSprite_ = Sprite::createWithSpriteFrameName("darrow.png");
    if (!arrowSprite_ || !MySprite::init(name, map)) {
        return false;
    }
    kind_ = ObjectKind::Bow;
    shotStart_ = start;
    shotEnd_ = end;
    slowArrows_ = slow;
    setContentSize(BowSize);
    setAnchorPoint(engine::anchor::Right);
    placeAt(start);
    aimAlong(start, end);

    skeleton_ = engine::SkeletonNode::createWithFiles("spine/bow_anim.json", "spine/bow_anim.atlas",
                                                      SkeletonScale);
    skeleton_->setPosition(BowSize.center());
    addChild(skeleton_);
    // The picture points left, so its right edge is the tail. That is also why drawing the string
    // moves it towards positive x.
    arrowSprite_->setAnchorPoint(engine::anchor::Right);
    addChild(arrowSprite_);
    relax();
    return true;
}

void Bow::onUpdate(float dt) {
    shootTimer_ -= dt;
    if (shootTimer_ <= 0) {
        // The timer starts full, so the first shot waits a whole interval too. A tick's overshoot
        // is dropped: from -0.01 the next shot is still 4 seconds away.
        shootTimer_ = IntervalSeconds;
        shoot();
    }
}

void Bow::shoot() {
    using namespace engine::action;
    const float seconds = skeleton_->getAnimationDuration("shoot");
    // With an animation of 2 seconds the arrow rests until 0.4, slides back 16.45 points until
    // 1.2, and letGo() follows at 2.
    arrowSprite_->runAction(parallel(
        {fadeIn(ArrowFadeSeconds),
         sequence({delay(DrawDelaySeconds), moveBy(seconds * DrawShare, {DrawLength, 0})})}));
    playOnce("shoot");
    // Runs on the bow itself, because relax() stops all actions of the arrow sprite.
    runAction(sequence({delay(seconds), call([this] { letGo(); })}));
}

void Bow::letGo() {
    relax();
    if (WorldHost* host = map_->getHost()) {
        host->shootArrow(*this);
    }
}

void Bow::relax() {
    // Stopped first, or a fade or slide still running would overwrite the values set next.
    arrowSprite_->stopAllActions();
    arrowSprite_->setOpacity(0);
    arrowSprite_->setPosition(ArrowRest);
    playOnce("idle");
}

} // namespace vorlisk
