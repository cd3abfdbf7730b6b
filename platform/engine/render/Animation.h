#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Sprite frames to be shown one after another.
class Animation : public Object {
public:
    using Frames = std::vector<Handle<SpriteFrame>>;

    /// Null frames are left out.
    static Animation* create(Frames frames, float frameDelay = 0, int loops = 1);

    const Frames& getFrames() const { return frames_; }
    float getFrameDelay() const { return frameDelay_; }
    void setFrameDelay(float seconds) { frameDelay_ = seconds; }
    int getLoops() const { return loops_; }
    void setLoops(int loops) { loops_ = loops; }

private:
    Frames frames_;
    float frameDelay_ = 0;
    int loops_ = 1;
};

namespace action {

/// Plays the animation, as it is now, on a sprite, and leaves the last frame showing. To play it
/// without end, wrap it in `forever`.
TimedAction* animate(const Animation* animation);

} // namespace action
} // namespace engine
