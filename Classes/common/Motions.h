#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace vorlisk {

/// Jitters a node at random about where it stands, and leaves it exactly there.
class Shaker : public engine::TimedAction {
public:
    static Shaker* create(float duration, float strength);
    static Shaker* create(float duration, float strengthX, float strengthY);

    Shaker(float duration, engine::Vec2 strength) : TimedAction(duration), strength_(strength) {}

    Shaker* clone() const override { return create(getDuration(), strength_.x, strength_.y); }
    void start(engine::Node* target) override;
    void stop() override;

private:
    void update(float progress) override;

    engine::Vec2 strength_;
    engine::Vec2 home_;
};

/// Takes a node once round a circle, counter-clockwise from the right of its centre.
class RunCircle : public engine::TimedAction {
public:
    static RunCircle* create(float duration, engine::Vec2 center, float radius);

    RunCircle(float duration, engine::Vec2 center, float radius)
        : TimedAction(duration), center_(center), radius_(radius) {}

    RunCircle* clone() const override { return create(getDuration(), center_, radius_); }

private:
    void update(float progress) override;

    engine::Vec2 center_;
    float radius_;
};

/// The endless turning of a spinner that shows the player a wait.
engine::Action* createSpin();

} // namespace vorlisk
