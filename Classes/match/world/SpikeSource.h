#pragma once

#include "match/world/MyActor.h"

namespace vorlisk {

/// An invisible point of the level at which a spike appears every few seconds. It does nothing on
/// the client that follows the level's objects.
class SpikeSource : public MyActor {
public:
    static constexpr float IntervalSeconds = 6;

    static SpikeSource* create(engine::Vec2 position, MyMap* map);
    bool initWithPosition(engine::Vec2 position, MyMap* map);

    void onUpdate(float dt) override;

    engine::Vec2 getPhysicPosition() const { return getPosition(); }
    void setPhysicPosition(engine::Vec2 position) { setPosition(position); }

private:
    float timer_ = IntervalSeconds;
};

} // namespace vorlisk
