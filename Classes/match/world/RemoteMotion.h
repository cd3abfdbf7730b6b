#pragma once

#include "engine/core/Geometry.h"

namespace vorlisk {

/// Makes a smooth motion of positions that arrive now and then. Each is reached in about the time
/// that the next should take to arrive; when that one is late, the motion eases out past the last.
class RemoteMotion {
public:
    /// On a tick that brings a position.
    void aim(engine::Vec2 from, engine::Vec2 target);
    /// On every other tick.
    void wait();

    bool hasTarget() const { return hasTarget_; }
    /// Where an object that is now at `position` should be after this tick.
    engine::Vec2 advance(engine::Vec2 position);

private:
    bool hasTarget_ = false;
    engine::Vec2 start_;
    engine::Vec2 target_;
    /// In seconds: since the last position arrived, and for the way to it.
    float elapsed_ = 0;
    float interval_ = 0;
    /// In points a tick.
    float step_ = 0;
    bool isSettling_ = false;
};

} // namespace vorlisk
