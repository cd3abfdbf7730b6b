/*
 * Runs a timed action from stored functions: each start asks `begin_` for a fresh `Run`, which
 * serves until the next start.
 */
#include "engine/actions/Tween.h"

namespace engine {

Tween::Tween(float duration, Begin begin, Reverse reverse)
    : TimedAction(duration), begin_(std::move(begin)), reverse_(std::move(reverse)) {}

TimedAction* Tween::clone() const {
    // The current `run_` is not passed on, since it is bound to this action's target.
    return make<Tween>(getDuration(), begin_, reverse_);
}

TimedAction* Tween::reverse() const {
    return reverse_ ? reverse_() : TimedAction::reverse();
}

void Tween::start(Node* target) {
    TimedAction::start(target);
    run_ = begin_(*target);
}

void Tween::stop() {
    if (run_.stop) {
        run_.stop();
    }
}

} // namespace engine
