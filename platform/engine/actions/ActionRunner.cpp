/*
 * Advances the actions of all awake nodes by `StepSeconds` on each call of `step`. `run` adds an
 * action to its node's own list and gives the node a slot in `nodes_`. A node's actions are
 * stepped from a copy of that list, so they may run or stop others meanwhile. Slots are closed up
 * only after the pass, so indices hold during it.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

#include <algorithm>

namespace engine {
namespace {

bool contains(const std::vector<Handle<Action>>& actions, const Action* action) {
    return std::ranges::find(actions, action, &Handle<Action>::get) != actions.end();
}

} // namespace

void ActionRunner::run(Node& node, Action& action) {
    if (!ENGINE_ASSERT(!contains(node.actions_, &action))) {
        return;
    }
    action.started_ = false;
    // An action added during step 7 is skipped for the rest of that step and starts on step 8.
    action.addedOnStep_ = stepCount_;
    node.actions_.emplace_back(&action);
    if (!node.runnerSlot_) {
        node.runnerSlot_ = nodes_.size();
        nodes_.push_back(&node);
    }
}

void ActionRunner::stop(Node& node, Action& action) {
    // Holds the action through the erase, which may drop the last other reference to it.
    const Handle<Action> kept = &action;
    // An action that stops itself from inside its step is told so when that step is over.
    if (std::erase(node.actions_, kept) > 0 && action.started_ && &action != stepping_) {
        action.stop();
    }
}

void ActionRunner::forget(Node& node) {
    if (node.runnerSlot_) {
        // Leaves a gap instead of erasing, since the other nodes' slots are indices into this
        // list.
        nodes_[*node.runnerSlot_] = nullptr;
    }
}

void ActionRunner::step() {
    ++stepCount_;
    // By index: an action may give the first action to another node.
    for (std::size_t slot = 0; slot < nodes_.size(); ++slot) {
        // The handle keeps the node alive even if one of its actions removes it from the scene.
        if (const Handle<Node> node = nodes_[slot]) {
            stepActionsOf(*node);
        }
    }
    dropIdleNodes();
}

void ActionRunner::stepActionsOf(Node& node) {
    // Copied first: an action may stop any other.
    turn_ = node.actions_;
    for (const auto& action : turn_) {
        if (!node.isAwake() || action->addedOnStep_ == stepCount_ ||
            !contains(node.actions_, action)) {
            continue;
        }
        stepping_ = action;
        if (!std::exchange(action->started_, true)) {
            action->start(&node);
        }
        action->step(StepSeconds);
        stepping_ = nullptr;

        // An action that stopped itself and was run again within its own step is listed once more,
        // but its earlier start is still owed a `stop`.
        const bool runsAgain = action->addedOnStep_ == stepCount_;
        if (runsAgain || !contains(node.actions_, action)) {
            action->stop();
        } else if (action->isDone()) {
            stop(node, *action);
        }
    }
    turn_.clear();
}

void ActionRunner::dropIdleNodes() {
    std::size_t kept = 0;
    for (Node* node : nodes_) {
        if (node && node->hasActions()) {
            // Closes the gaps while keeping the order. A node left without actions loses its slot,
            // so that `run` can list it anew.
            node->runnerSlot_ = kept;
            nodes_[kept++] = node;
        } else if (node) {
            node->runnerSlot_.reset();
        }
    }
    nodes_.resize(kept);
}

ActionRunner& actionRunner() {
    return immortal<ActionRunner>();
}

} // namespace engine
