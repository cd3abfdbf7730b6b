/*
 * Computes node positions for timed effects and builds the spinner's action. Both motions set the
 * position afresh at each update, measured from a fixed point, so small errors don't add up.
 */
#include "common/Motions.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <numbers>

namespace vorlisk {

using engine::Vec2;

Shaker* Shaker::create(float duration, float strength) {
    return create(duration, strength, strength);
}

Shaker* Shaker::create(float duration, float strengthX, float strengthY) {
    return engine::make<Shaker>(duration, Vec2{strengthX, strengthY});
}

void Shaker::start(engine::Node* target) {
    TimedAction::start(target);
    // Every jitter is measured from here, and `stop` returns the node to it.
    home_ = target->getPosition();
}

void Shaker::update(float /*progress*/) {
    // Maps a random number between 0 and 1 onto the range from -strength to +strength.
    const float x = strength_.x * (2 * engine::randomUnit() - 1);
    const float y = strength_.y * (2 * engine::randomUnit() - 1);
    getTarget()->setPosition(home_ + Vec2{x, y});
}

void Shaker::stop() {
    getTarget()->setPosition(home_);
}

RunCircle* RunCircle::create(float duration, Vec2 center, float radius) {
    return engine::make<RunCircle>(duration, center, radius);
}

void RunCircle::update(float progress) {
    const float angle = 2 * std::numbers::pi_v<float> * progress;
    // At progress 0.25 the angle is a quarter turn, which puts the node straight above the centre.
    getTarget()->setPosition(center_ + Vec2{std::cos(angle), std::sin(angle)} * radius_);
}

engine::Action* createSpin() {
    constexpr float TurnSeconds = 1;
    return engine::action::forever(engine::action::rotateBy(TurnSeconds, 360));
}

} // namespace vorlisk
