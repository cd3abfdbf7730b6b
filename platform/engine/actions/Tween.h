#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// A timed action written as functions instead of as a class.
class Tween final : public TimedAction {
public:
    /// One playing of the action.
    struct Run {
        std::function<void(float progress)> update;
        std::function<void()> stop = nullptr;
    };
    /// Called at each start, to capture the state that the target starts from.
    using Begin = std::function<Run(Node& target)>;
    using Reverse = std::function<TimedAction*()>;

    Tween(float duration, Begin begin, Reverse reverse = nullptr);

    TimedAction* clone() const override;
    TimedAction* reverse() const override;
    void start(Node* target) override;
    void stop() override;

private:
    void update(float progress) override { run_.update(progress); }

    Begin begin_;
    Reverse reverse_;
    Run run_;
};

} // namespace engine
