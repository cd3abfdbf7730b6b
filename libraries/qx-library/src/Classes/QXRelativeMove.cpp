#include "QXRelativeMove.h"

#include "engine/scene/Node.h"

namespace qx {

using engine::Vec2;

RelativeMoveBy* RelativeMoveBy::create(float duration, Vec2 delta) {
    return engine::makeInitialized<RelativeMoveBy>(
        [&](RelativeMoveBy& move) { return move.initWithDuration(duration, delta); });
}

bool RelativeMoveBy::initWithDuration(float duration, Vec2 delta) {
    setDuration(duration);
    delta_ = delta;
    return true;
}

RelativeMoveBy* RelativeMoveBy::clone() const {
    return create(getDuration(), delta_);
}

engine::TimedAction* RelativeMoveBy::reverse() const {
    return create(getDuration(), -delta_);
}

void RelativeMoveBy::start(engine::Node* target) {
    TimedAction::start(target);
    startPosition_ = previousPosition_ = target->getNormalizedPosition();
}

void RelativeMoveBy::update(float progress) {
    if (engine::Node* target = getTarget()) {
        // Whatever else has moved the node since the last update is carried along.
        startPosition_ += target->getNormalizedPosition() - previousPosition_;
        previousPosition_ = startPosition_ + delta_ * progress;
        target->setNormalizedPosition(previousPosition_);
    }
}

RelativeMoveTo* RelativeMoveTo::create(float duration, Vec2 endPosition) {
    return engine::makeInitialized<RelativeMoveTo>(
        [&](RelativeMoveTo& move) { return move.initWithDuration(duration, endPosition); });
}

bool RelativeMoveTo::initWithDuration(float duration, Vec2 endPosition) {
    setDuration(duration);
    endPosition_ = endPosition;
    return true;
}

RelativeMoveTo* RelativeMoveTo::clone() const {
    return create(getDuration(), endPosition_);
}

void RelativeMoveTo::start(engine::Node* target) {
    RelativeMoveBy::start(target);
    delta_ = endPosition_ - target->getNormalizedPosition();
}

} // namespace qx
