/*
 * Spreads the way to each reported position over several ticks, with aim setting the pace, wait
 * measuring the gap between reports and advance taking the steps.
 */
#include "match/world/RemoteMotion.h"

#include "common/Shapes.h"
#include "engine/core/Clock.h"

#include <algorithm>

namespace vorlisk {

using engine::Vec2;

namespace {

constexpr float ShortHop = 4;
/// A longer way is hurried, so that the object never lags far behind.
constexpr float MaxIntervalSeconds = 0.2f;
constexpr float SettlingFactor = 0.25f;

} // namespace

void RemoteMotion::aim(Vec2 from, Vec2 target) {
    const float distance = from.distanceTo(target);
    interval_ = distance < ShortHop ? elapsed_
                                    : std::min(std::max(interval_, elapsed_), MaxIntervalSeconds);
    // Six ticks for 12 points give a step of 2. An interval of zero keeps the previous step rather
    // than dividing by zero.
    if (const float ticks = interval_ / engine::StepSeconds; ticks != 0) {
        step_ = distance / ticks;
    }
    start_ = from;
    target_ = target;
    elapsed_ = 0;
    isSettling_ = false;
    hasTarget_ = true;
}

void RemoteMotion::wait() {
    elapsed_ += engine::StepSeconds;
}

Vec2 RemoteMotion::advance(Vec2 position) {
    if (!isSettling_) {
        const float remaining = position.distanceTo(target_);
        if (remaining > step_) {
            return position + (target_ - position) * step_ / remaining;
        }
        // Settling starts on the tick after arrival, and needs a start apart from the target to
        // have a direction. A step of 2 then shrinks to 0.5, 0.125 and so on.
        isSettling_ = remaining == 0 && start_ != target_;
    }
    if (isSettling_) {
        step_ *= SettlingFactor;
        target_ = PointFromEndOfLine(start_, target_, step_);
    }
    return target_;
}

} // namespace vorlisk
