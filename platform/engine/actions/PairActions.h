#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Handle.h"

namespace engine {

/// An action made of two others. Longer chains nest pairs.
class PairAction : public TimedAction {
public:
    TimedAction* getFirst() const { return first_.action; }
    TimedAction* getSecond() const { return second_.action; }

    /// Replaces both, before the pair runs.
    void setActions(TimedAction* first, TimedAction* second);

    void stop() override;

protected:
    /// One of the two, started when it is first played and stopped when it ends.
    struct Half {
        Handle<TimedAction> action;
        enum class State { Waiting, Playing, Ended } state = State::Waiting;

        void playTo(double seconds, Node* target);
        void stop();
    };

    virtual float combineDurations(float first, float second) const = 0;
    void start(Node* target) override;
    /// The time to play the halves to. At the end it is late enough for both, however they round.
    double getPlayTime(float progress) const;

    Half first_;
    Half second_;
};

/// One action and then another.
class SequenceAction : public PairAction {
public:
    SequenceAction(TimedAction* first, TimedAction* second) { setActions(first, second); }

    TimedAction* clone() const override;
    TimedAction* reverse() const override;

private:
    float combineDurations(float first, float second) const final { return first + second; }
    void update(float progress) override;
};

/// Two actions that start together. It lasts as long as the longer.
class ParallelAction : public PairAction {
public:
    ParallelAction(TimedAction* first, TimedAction* second) { setActions(first, second); }

    TimedAction* clone() const override;
    TimedAction* reverse() const override;

private:
    float combineDurations(float first, float second) const final;
    void update(float progress) override;
};

} // namespace engine
