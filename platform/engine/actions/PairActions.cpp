/*
 * Plays two timed actions as one, in turn or side by side. Starting a pair only marks its halves
 * as waiting; `update` then hands them the time, and a half is started when first played and
 * stopped as soon as it is done. Its state ensures one stop for each start, whether it ends by
 * itself or the pair is interrupted.
 */
#include "engine/actions/PairActions.h"

#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"

#include <algorithm>
#include <limits>

namespace engine {

// One call can start, play and stop a half, as happens when it has no duration.
void PairAction::Half::playTo(double seconds, Node* target) {
    if (state == State::Waiting) {
        state = State::Playing;
        action->start(target);
    }
    if (state == State::Playing) {
        action->playTo(seconds);
        if (action->isDone()) {
            stop();
        }
    }
}

void PairAction::Half::stop() {
    if (state == State::Playing) {
        // Set before the call, so a nested stop finds nothing left to do. A half still waiting is
        // not stopped, as it was never started.
        state = State::Ended;
        action->stop();
    }
}

void PairAction::setActions(TimedAction* first, TimedAction* second) {
    // Both are held before either is replaced: the new first may be the old second.
    Half newFirst{ENGINE_ASSERT(first) ? first : action::delay(0)};
    Half newSecond{ENGINE_ASSERT(second) ? second : action::delay(0)};
    first_ = std::move(newFirst);
    second_ = std::move(newSecond);
    // The virtual call reaches the right override because the derived constructors call this from
    // their bodies.
    setDuration(combineDurations(getFirst()->getDuration(), getSecond()->getDuration()));
}

void PairAction::start(Node* target) {
    TimedAction::start(target);
    first_.state = second_.state = Half::State::Waiting;
}

void PairAction::stop() {
    first_.stop();
    second_.stop();
}

double PairAction::getPlayTime(float progress) const {
    // The pair counts as done slightly before its full duration, so the elapsed time could fall
    // short of a half's end. Infinity can't, even after the first duration is subtracted from it.
    return progress < 1 ? getElapsed() : std::numeric_limits<double>::infinity();
}

TimedAction* SequenceAction::clone() const {
    return make<SequenceAction>(getFirst()->clone(), getSecond()->clone());
}

TimedAction* SequenceAction::reverse() const {
    return make<SequenceAction>(getSecond()->reverse(), getFirst()->reverse());
}

void SequenceAction::update(float progress) {
    const double time = getPlayTime(progress);
    first_.playTo(time, getTarget());
    if (first_.state == Half::State::Ended) {
        // The second gets the time left over in the same update: with a first of 0.5 s, time 0.6
        // plays it to 0.1.
        second_.playTo(time - getFirst()->getDuration(), getTarget());
    }
}

TimedAction* ParallelAction::clone() const {
    return make<ParallelAction>(getFirst()->clone(), getSecond()->clone());
}

TimedAction* ParallelAction::reverse() const {
    // Backwards, the shorter of the two waits at the beginning instead of at the end.
    const auto reversed = [this](const TimedAction* half) {
        // Of halves lasting 1 s and 3 s, the first is reversed behind a delay of 2 s and the
        // second behind one of 0.
        return action::sequence(
            {action::delay(getDuration() - half->getDuration()), half->reverse()});
    };
    return make<ParallelAction>(reversed(getFirst()), reversed(getSecond()));
}

float ParallelAction::combineDurations(float first, float second) const {
    return std::max(first, second);
}

void ParallelAction::update(float progress) {
    first_.playTo(getPlayTime(progress), getTarget());
    second_.playTo(getPlayTime(progress), getTarget());
}

} // namespace engine
