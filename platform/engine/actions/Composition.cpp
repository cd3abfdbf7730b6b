// The actions of Actions.h that are made of other actions.

#include "engine/actions/Actions.h"
#include "engine/actions/PairActions.h"
#include "engine/core/Assert.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

namespace engine::action {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Puts an empty delay in place of a null action, after the assertion, so callers can use the
// result unchecked.
TimedAction* orNothing(TimedAction* action) {
    return ENGINE_ASSERT(action) ? action : delay(0);
}

// Nests to the left: {a, b, c} becomes a pair of the pair (a, b) and c. A single action is
// returned unwrapped, and an empty list gives an empty delay. A null after the first is replaced
// by the pair itself.
template <class Pair>
TimedAction* chain(std::initializer_list<TimedAction*> actions) {
    TimedAction* whole = nullptr;
    for (TimedAction* next : actions) {
        whole = whole ? make<Pair>(whole, next) : orNothing(next);
    }
    return whole ? whole : delay(0);
}

// Not a `TimedAction`, as it has no end, so it can't be a step of a sequence.
class Forever final : public Action {
public:
    explicit Forever(TimedAction* inner) : inner_(orNothing(inner)) {}

    Action* clone() const override { return make<Forever>(inner_->clone()); }
    bool isDone() const override { return false; }
    // Ends the lap in progress. Earlier laps were stopped in `step`, so each start of the inner
    // action gets its own stop.
    void stop() override { inner_->stop(); }

    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }

    void step(float dt) override {
        // A lap is restarted only on the following step, since its end may have stopped this
        // action. The time it overran is carried, so laps don't drift.
        if (inner_->isDone()) {
            const float duration = inner_->getDuration();
            // A lap of 0.5 s that was played to 0.51 carries 0.01 into the next one. An action
            // without a duration has nothing to carry and runs once per step.
            const double overrun = duration > 0 ? inner_->getElapsed() - duration : 0;
            inner_->stop();
            inner_->start(getTarget());
            // At most one whole lap is carried over; time beyond that is dropped.
            inner_->playTo(std::min<double>(overrun, duration) + dt);
        } else {
            inner_->step(dt);
        }
    }

private:
    Handle<TimedAction> inner_;
};

/// Plays another action at its own pace, and possibly on another node.
class Wrapper final : public TimedAction {
public:
    using Curve = float (*)(float progress);

    Wrapper(TimedAction* inner, Curve curve, Curve reverseCurve, Node* otherTarget)
        : inner_(orNothing(inner)), curve_(curve), reverseCurve_(reverseCurve),
          otherTarget_(otherTarget) {
        // The wrapper lasts as long as the inner action; a curve only changes the pace within that
        // time.
        setDuration(inner_->getDuration());
    }

    TimedAction* clone() const override {
        return make<Wrapper>(inner_->clone(), curve_, reverseCurve_, otherTarget_);
    }

    TimedAction* reverse() const override {
        // The curves swap places because an ease-in played backwards is an ease-out: 1 -
        // `sineIn`(1 - p) equals `sineOut`(p).
        return make<Wrapper>(inner_->reverse(), reverseCurve_, curve_, otherTarget_);
    }

    void start(Node* target) override {
        TimedAction::start(target);
        // Only the inner action goes to the other node; `getTarget` of the wrapper still gives the
        // node that runs it.
        inner_->start(otherTarget_ ? otherTarget_.get() : target);
    }

    void stop() override { inner_->stop(); }

private:
    void update(float progress) override {
        // Easing in over 2 s, progress 0.5 gives 0.293 and plays the inner action to about 0.59 s.
        // At the end the exact duration is used, so a rounded curve can't leave the inner action
        // unfinished.
        inner_->playTo(progress < 1 ? curve_(progress) * getDuration() : getDuration());
    }

    Handle<TimedAction> inner_;
    Curve curve_;
    Curve reverseCurve_;
    Handle<Node> otherTarget_;
};

float linear(float progress) {
    return progress;
}

float sineIn(float progress) {
    return 1 - std::cos(progress * Pi / 2);
}

float sineOut(float progress) {
    return std::sin(progress * Pi / 2);
}

float sineInOut(float progress) {
    return (1 - std::cos(progress * Pi)) / 2;
}

} // namespace

TimedAction* sequence(std::initializer_list<TimedAction*> steps) {
    return chain<SequenceAction>(steps);
}

TimedAction* parallel(std::initializer_list<TimedAction*> parts) {
    return chain<ParallelAction>(parts);
}

Action* forever(TimedAction* action) {
    return make<Forever>(action);
}

TimedAction* targeted(Node* target, TimedAction* action) {
    return make<Wrapper>(action, linear, linear, target);
}

TimedAction* easeIn(TimedAction* action) {
    return make<Wrapper>(action, sineIn, sineOut, nullptr);
}

TimedAction* easeOut(TimedAction* action) {
    return make<Wrapper>(action, sineOut, sineIn, nullptr);
}

TimedAction* easeInOut(TimedAction* action) {
    // This curve is symmetric about its middle, so it serves as its own reverse.
    return make<Wrapper>(action, sineInOut, sineInOut, nullptr);
}

} // namespace engine::action
