#include "engine/actions/Action.h"

#include "engine/core/Assert.h"

namespace engine {
namespace {

/// Sixty steps of 1/60 s must end an action of one second, however the floats round.
constexpr double ToleranceSeconds = 1e-4;

} // namespace

void Action::start(Node* target) {
    target_ = target;
}

TimedAction* TimedAction::reverse() const {
    ENGINE_ASSERT(false);
    return nullptr;
}

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

void TimedAction::step(float dt) {
    playTo(elapsed_ + dt);
}

void TimedAction::playTo(double seconds) {
    if (done_) {
        return;
    }
    elapsed_ = seconds > 0 ? seconds : 0;
    done_ = elapsed_ >= duration_ - ToleranceSeconds;
    update(done_ ? 1 : static_cast<float>(elapsed_ / duration_));
}

} // namespace engine
