#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace engine {

class Node;

/// Something that a node does over time. The ready-made ones are in Actions.h.
class Action : public Object {
public:
    static constexpr int NoTag = -1;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The node acted on; null until the action has started.
    Node* getTarget() const { return target_; }

    /// A fresh action that does the same.
    virtual Action* clone() const = 0;

    /// Begins, or begins again, on the target. An override calls its base first.
    virtual void start(Node* target);
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// Called once after each `start`, whether the action finished or was interrupted.
    virtual void stop() {}

private:
    friend class ActionRunner;

    int tag_ = NoTag;
    Node* target_ = nullptr;
    bool started_ = false;
    std::uint64_t addedOnStep_ = 0;
};

/// An action of a known duration, driven by its progress from 0 to 1. With no duration it is
/// updated once, with progress 1.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration = 0) { setDuration(duration); }

    float getDuration() const { return duration_; }

    TimedAction* clone() const override = 0;
    /// The action that undoes this one. Where there is none: an assertion line, and null.
    virtual TimedAction* reverse() const;

    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

    /// Plays up to so many seconds after the start. The end is reached only once.
    void playTo(double seconds);
    /// The time of the last `playTo`, which may lie past the end.
    double getElapsed() const { return elapsed_; }

protected:
    void setDuration(float duration) { duration_ = duration > 0 ? duration : 0; }
    virtual void update(float progress) = 0;

private:
    float duration_ = 0;
    double elapsed_ = 0;
    bool done_ = false;
};

} // namespace engine
