#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace qx {

/// Moves a node by fractions of its parent's size. Several such moves on one node add up.
class RelativeMoveBy : public engine::TimedAction {
public:
    static RelativeMoveBy* create(float duration, engine::Vec2 delta);
    bool initWithDuration(float duration, engine::Vec2 delta);

    RelativeMoveBy* clone() const override;
    engine::TimedAction* reverse() const override;
    void start(engine::Node* target) override;

protected:
    void update(float progress) override;

    engine::Vec2 delta_;

private:
    engine::Vec2 startPosition_;
    engine::Vec2 previousPosition_;
};

/// Moves a node to a place given in fractions of its parent's size. It can't be reversed.
class RelativeMoveTo final : public RelativeMoveBy {
public:
    static RelativeMoveTo* create(float duration, engine::Vec2 endPosition);
    bool initWithDuration(float duration, engine::Vec2 endPosition);

    RelativeMoveTo* clone() const override;
    engine::TimedAction* reverse() const override { return TimedAction::reverse(); }
    void start(engine::Node* target) override;

private:
    engine::Vec2 endPosition_;
};

} // namespace qx
