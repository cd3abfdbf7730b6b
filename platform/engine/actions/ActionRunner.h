#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Steps the actions of every node that is awake. Nodes own their actions and reach the runner
/// through `Node::runAction` and its siblings.
class ActionRunner {
public:
    void run(Node& node, Action& action);
    void stop(Node& node, Action& action);
    /// Drops a node that is being destroyed.
    void forget(Node& node);

    void step();

private:
    void stepActionsOf(Node& node);
    void dropIdleNodes();

    /// The nodes with actions, and a null for each that has died since the last step.
    std::vector<Node*> nodes_;
    std::vector<Handle<Action>> turn_;
    const Action* stepping_ = nullptr;
    std::uint64_t stepCount_ = 0;
};

ActionRunner& actionRunner();

} // namespace engine
