#pragma once

#include "engine/actions/PairActions.h"

#include <functional>

namespace qx {

/// Steps that run one after another, added one call at a time before the action runs:
///
///     node->runAction(qx::Sequence::create()->then(fadeIn(0.2f))->delay(1)->then([] { ... }));
class Sequence final : public engine::SequenceAction {
public:
    static Sequence* create();
    Sequence();

    Sequence* then(engine::TimedAction* action);
    Sequence* then(std::function<void()> function);
    Sequence* delay(float seconds);

private:
    int count_ = 0;
};

/// Parts that start together, added one call at a time before the action runs. It lasts as long as
/// the longest.
class Spawn final : public engine::ParallelAction {
public:
    static Spawn* create();
    Spawn();

    Spawn* with(engine::TimedAction* action);
    Spawn* with(std::function<void()> function);
    Spawn* delay(float seconds);

private:
    int count_ = 0;
};

} // namespace qx
