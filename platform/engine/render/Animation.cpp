/*
 * Plays an animation by mapping the progress of a tween to a frame index. The frames, delay and
 * loop count are read once, when the action is made, so later changes to the animation do not
 * reach it.
 */
#include "engine/render/Animation.h"

#include "engine/actions/Tween.h"
#include "engine/core/Assert.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

// A step that ends just on a frame's time must show that frame, however the progress was rounded.
constexpr float FrameTolerance = 1e-3f;

TimedAction* play(const Animation::Frames& frames, float frameDelay, std::size_t loops) {
    const std::size_t total = frames.size() * loops;
    const auto begin = [frames, total](Node& target) -> Tween::Run {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        // With no steps, `total - 1` would wrap round and the modulo would divide by zero.
        if (!ENGINE_ASSERT(sprite) || total == 0) {
            return {[](float) {}};
        }
        return {[frames, total, sprite](float progress) {
            // With 3 frames and 2 loops, total is 6. Progress 0.5 reaches step 3, which is frame 0
            // again; progress 1 reaches 6, held to 5, the last frame.
            const auto reached = static_cast<std::size_t>(progress * total + FrameTolerance);
            SpriteFrame* frame = frames[std::min(reached, total - 1) % frames.size()];
            if (frame != sprite->getSpriteFrame()) {
                sprite->setSpriteFrame(frame);
            }
        }};
    };
    const auto reverse = [=] { return play({frames.rbegin(), frames.rend()}, frameDelay, loops); };
    return make<Tween>(frameDelay * total, begin, reverse);
}

} // namespace

Animation* Animation::create(Frames frames, float frameDelay, int loops) {
    std::erase(frames, nullptr);
    auto* animation = make<Animation>();
    animation->frames_ = std::move(frames);
    animation->frameDelay_ = frameDelay;
    animation->loops_ = loops;
    return animation;
}

TimedAction* action::animate(const Animation* animation) {
    if (!ENGINE_ASSERT(animation)) {
        return play({}, 0, 0);
    }
    return play(animation->getFrames(), animation->getFrameDelay(),
                std::max(animation->getLoops(), 0));
}

} // namespace engine
