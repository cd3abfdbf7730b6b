#include "QXGrowableActions.h"

#include "engine/actions/Actions.h"

namespace qx {
namespace {

using engine::make;
using engine::TimedAction;

/// Stands for a half of a pair that has not been added yet.
class ExtraAction final : public TimedAction {
public:
    TimedAction* clone() const override { return make<ExtraAction>(); }
    TimedAction* reverse() const override { return make<ExtraAction>(); }

private:
    void update(float /*progress*/) override {}
};

/// The first two actions replace the placeholders. For each later one, all that came before moves
/// into a nested pair.
template <class Pair>
void grow(Pair& pair, int countSoFar, TimedAction* action) {
    if (countSoFar == 0) {
        pair.setActions(action, pair.getSecond());
    } else if (countSoFar == 1) {
        pair.setActions(pair.getFirst(), action);
    } else {
        pair.setActions(make<Pair>(pair.getFirst(), pair.getSecond()), action);
    }
}

} // namespace

Sequence* Sequence::create() {
    return make<Sequence>();
}

Sequence::Sequence() : SequenceAction(make<ExtraAction>(), make<ExtraAction>()) {}

Sequence* Sequence::then(TimedAction* action) {
    grow<SequenceAction>(*this, count_++, action);
    return this;
}

Sequence* Sequence::then(std::function<void()> function) {
    return then(engine::action::call(std::move(function)));
}

Sequence* Sequence::delay(float seconds) {
    return then(engine::action::delay(seconds));
}

Spawn* Spawn::create() {
    return make<Spawn>();
}

Spawn::Spawn() : ParallelAction(make<ExtraAction>(), make<ExtraAction>()) {}

Spawn* Spawn::with(TimedAction* action) {
    grow<ParallelAction>(*this, count_++, action);
    return this;
}

Spawn* Spawn::with(std::function<void()> function) {
    return with(engine::action::call(std::move(function)));
}

Spawn* Spawn::delay(float seconds) {
    return with(engine::action::delay(seconds));
}

} // namespace qx
