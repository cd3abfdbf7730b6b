/*
 * Flies a bird round a chain of quadratic curves, drops it when it is shot, and then starts the
 * path again. Each tick first moves syncPosition_, by falling or by following the path, and then
 * draws the bird at that point less the measured offset. The offset comes from comparing
 * syncPosition_ with the reported position, and each new lap opens it to measurement again.
 * Creation has to guarantee at least one curve, because following the path indexes the segments
 * without a check.
 */
#include "match/world/Bird.h"

#include "QXCreateInstance.h"
#include "common/Shapes.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"
#include "engine/core/Format.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "match/world/LevelObject.h"

#include <algorithm>

namespace vorlisk {

using engine::Vec2;

namespace {

constexpr engine::Size BirdSize{30, 20};
constexpr int FlyFrames = 3;
constexpr float FlyFrameSeconds = 0.05f;

constexpr std::size_t MinPathPoints = 3;
// In points a tick.
constexpr float PathSpeed = 2;
constexpr float SlowPathSpeed = 1;
constexpr float BirdFallSpeed = 8;

constexpr float ShotDownDegrees = 90;
/// How many windows deep a bird falls before it starts over.
constexpr float FallWindows = 1.5f;
/// A larger offset means that the report is of another lap, or from before a fall.
constexpr float MaxTrustedOffset = 50;

} // namespace

Bird* Bird::create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals) {
    const LevelObject object(properties, *map);
    if (!ENGINE_ASSERT(object.has({"x", "y"}))) {
        return nullptr;
    }
    return create(object.getPath(), map, rivals, object.getType() == "slow");
}

Bird* Bird::create(const std::vector<Vec2>& points, MyMap* map, const Rivals& rivals, bool isSlow) {
    const auto isNearMap = [map](Vec2 point) { return map->isNear(point); };
    if (!ENGINE_ASSERT(points.size() >= MinPathPoints && std::ranges::all_of(points, isNearMap))) {
        return nullptr;
    }
    return qx::createInstance<Bird>(&Bird::initWithPath, points, map, rivals, isSlow);
}

bool Bird::initWithPath(const std::vector<Vec2>& points, MyMap* map, const Rivals& rivals,
                        bool isSlow) {
    // The size is tested first because front() and back() need a point to return.
    if (points.size() < MinPathPoints ||
        !Enemy::initWithName("bird", points.front(), points.back(), map, rivals)) {
        return false;
    }
    kind_ = ObjectKind::Bird;
    actionCode_ = animType::Idle;
    // Only the first and last points decide the facing. A path that ends at the x where it began
    // faces left.
    direct_ = points.front().x < points.back().x ? NMDirect::Right : NMDirect::Left;
    mirrorByDirect();
    setSpriteFrameName("bird_1.png");
    runAnimFly();
    initBezierList(points, isSlow ? SlowPathSpeed : PathSpeed);
    initPath(0);
    return true;
}

void Bird::initBezierList(const std::vector<Vec2>& pathPoints, float pathSpeed) {
    // Neighbouring curves share a point: five points give curves 0-1-2 and 2-3-4. With four, the
    // last point is left over and unused.
    for (std::size_t i = 0; i + 2 < pathPoints.size(); i += 2) {
        const Vec2 start = pathPoints[i];
        const Vec2 control = pathPoints[i + 1];
        const Vec2 end = pathPoints[i + 2];
        // The two straight legs are at least as long as the curve, so the bird averages no more
        // than pathSpeed. Legs of 60 and 80 at speed 2 take 140 / 2 = 70 steps.
        const float length = start.distanceTo(control) + control.distanceTo(end);
        segments_.push_back({start, control, end, static_cast<int>(length / pathSpeed)});
    }
}

void Bird::initPath(std::size_t segmentIndex) {
    segmentIndex_ = segmentIndex;
    segmentStep_ = 0;
}

void Bird::runAnimFly() {
    engine::Animation::Frames frames;
    for (int number = 1; number <= FlyFrames; ++number) {
        frames.emplace_back(engine::spriteFrames().find(engine::format("bird_%d.png", number)));
    }
    const auto* flap = engine::Animation::create(std::move(frames), FlyFrameSeconds);
    runAction(engine::action::forever(engine::action::animate(flap)));
}

void Bird::stopAnimFly() {
    stopAllActions();
    setSpriteFrameName("bird_2.png");
}

engine::Rect Bird::getMyRect() const {
    // The box has a fixed size, so neither the wing frames nor the turn of a falling bird changes
    // it.
    return rectAbove(getPosition(), BirdSize);
}

void Bird::shootMe() {
    // A second shot during the fall is ignored. It would turn the bird again and restart the
    // measured drop, making the fall longer.
    if (state_ == ObjectState::Active) {
        state_ = ObjectState::ShotDown;
        setRotation(getRotation() + (hitFromRight_ ? ShotDownDegrees : -ShotDownDegrees));
        fallStartY_ = syncPosition_.y;
        stopAnimFly();
    }
}

void Bird::onOtherUpdate(float /*dt*/) {
    if (state_ == ObjectState::ShotDown) {
        fall();
    }
    // Not an else: fall() may have just made the bird active, and it then takes its first path
    // position in this same tick instead of being placed at the bottom of the fall.
    if (state_ != ObjectState::ShotDown) {
        followingPath();
    }
    simulatePos();
}

void Bird::fall() {
    syncPosition_.y -= BirdFallSpeed;
    // In a window 400 high the limit is 600. At 8 a tick, 75 ticks reach exactly 600, and the 76th
    // passes it.
    if (fallStartY_ - syncPosition_.y > FallWindows * engine::stage().getWindowSize().height) {
        state_ = ObjectState::Active;
        setRotation(0);
        runAnimFly();
        initPath(0);
    }
}

void Bird::followingPath() {
    const BezierItem& segment = segments_[segmentIndex_];
    if (segmentStep_ < segment.steps) {
        // With 70 steps, progress runs from 0 to 69/70. The end point is left to the next curve,
        // which starts there.
        const float progress = static_cast<float>(segmentStep_++) / segment.steps;
        syncPosition_ =
            getQuadBezier(segment.start, segment.control, segment.end, segment.steps, progress);
        return;
    }
    // This tick only switches curves and leaves syncPosition_ where it was. The modulo leads from
    // the last curve back to the first.
    initPath((segmentIndex_ + 1) % segments_.size());
    if (segmentIndex_ == 0) {
        isCorrecting_ = true;
    }
}

void Bird::simulatePos() {
    // The exchange stands first so that a report is used up even while no correction is wanted.
    // Otherwise its flag would stay set, and the old report would be measured when the next lap
    // begins.
    if (std::exchange(hasServerInfo_, false) && isCorrecting_) {
        measureOffset();
    }
    // Until there are two measurements the bird is neither moved nor able to meet anyone, though
    // its path position advances unseen.
    if (previousOffset_) {
        setPosition(syncPosition_ - *offset_);
        checkForRobotJump();
        meetPlayers();
    }
}

void Bird::measureOffset() {
    // The old offset moves down as the new one comes in. The first call passes on an empty value,
    // so previousOffset_ is filled only by the second.
    previousOffset_ = std::exchange(offset_, syncPosition_ - serverPosition_);
    // With syncPosition_ at (200, 100) and a report of (170, 140), the offset is (30, -40) and its
    // length 50. That is just enough for the next report to be measured as well.
    isCorrecting_ = offset_->length() >= MaxTrustedOffset;
}

} // namespace vorlisk
