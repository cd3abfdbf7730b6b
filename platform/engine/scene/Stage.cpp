/*
 * Turns real seconds into whole steps; each step swaps in a requested scene, runs actions and
 * scheduled callbacks and moves the fade on. A request waits in next_ until changeScene moves it
 * to scene_, while fade_ keeps the outgoing scene for drawing.
 */
#include "engine/scene/Stage.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

void Stage::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
    updateWindowSize();
}

void Stage::setDesignSize(Size size) {
    designSize_ = size;
    updateWindowSize();
}

void Stage::updateWindowSize() {
    const Size frame = view_ ? view_->getFrameSize() : designSize_;
    windowSize_ = {designSize_.width, std::round(frame.height * designSize_.width / frame.width)};
}

void Stage::replaceScene(Scene* scene, float fadeSeconds) {
    if (!ENGINE_ASSERT(scene && scene != scene_)) {
        return;
    }
    nextFadeSteps_ = static_cast<int>(std::lround(fadeSeconds * StepsPerSecond));
    // An overtaken request never reached scene_, so its scene gets cleanUp without the exit hooks.
    // Asking for the same scene again just updates the fade.
    if (const auto overtaken = std::exchange(next_, scene); overtaken && overtaken != scene) {
        overtaken->cleanUp();
    }
}

Node& Stage::getOverlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->onEnter();
        overlay_->onEnterTransitionFinished();
    }
    overlay_->setContentSize(windowSize_);
    return *overlay_;
}

void Stage::step() {
    if (stopped_) {
        return;
    }
    changeScene();
    wallClock::step();
    actionRunner().step();
    scheduler().step();
    stepFade();
    // Picks up a scene requested during this step, which need not wait for the next one.
    changeScene();
    drainAutoreleasePool();
    // During a fade the outgoing scene is still held for drawing, and so are its textures. The
    // exchange is then skipped, which keeps the flag set until the fade is over.
    if (!isFading() && std::exchange(hasLeftScene_, false)) {
        textures().removeUnused();
    }
}

int Stage::advance(double seconds) {
    // A display at the game's own rate delivers frames a little early and a little late. Rounding
    // to the nearest step gives each of them one step, where cutting would give some none or two.
    pendingSteps_ = std::min<double>(pendingSteps_ + seconds * StepsPerSecond, MaxStepsPerFrame);
    const int steps = std::max(0, static_cast<int>(std::lround(pendingSteps_)));
    // The remainder can be negative: 1.6 pending steps round to two and carry -0.4 into the next
    // call.
    pendingSteps_ -= steps;
    for (int taken = 0; taken < steps; ++taken) {
        step();
    }
    return steps;
}

void Stage::draw() {
    if (!renderer().prepare()) {
        return;
    }
    renderer().drawPass(renderer().getViewTarget(), [this] {
        drawScene();
        if (overlay_) {
            overlay_->visit(renderer(), {});
        }
    });
    events().dispatchCustomEvent(AfterDrawEvent);
}

void Stage::drawScene() {
    // From -1 to 1 over the fade, and black at zero.
    const float phase = isFading() ? 2.0f * fade_.stepsTaken / fade_.steps - 1 : 1;
    // With 10 steps, 2 taken give a phase of -0.6: the outgoing scene under black of strength 0.4.
    // At 5 taken the black is full and hides the switch.
    if (Scene* shown = phase < 0 ? fade_.outgoing : scene_) {
        shown->visit(renderer(), {});
    }
    const auto darkness = static_cast<std::uint8_t>((1 - std::abs(phase)) * Opaque);
    renderer().fillRect({}, {{}, windowSize_}, {Black, darkness});
}

void Stage::startFrameLoop() {
    stopped_ = false;
    pendingSteps_ = 0;
}

void Stage::changeScene() {
    if (!next_) {
        return;
    }
    events().cancelTouches();
    // Emptying next_ before the hooks run lets a replaceScene made inside them wait for the next
    // change. The fade length is read early for the same reason.
    Handle<Scene> incoming = std::move(next_);
    const int fadeSteps = scene_ ? nextFadeSteps_ : 0;
    dismissScene();
    hasLeftScene_ = true;
    fade_ = fadeSteps > 0 ? Fade{scene_, fadeSteps} : Fade{};
    scene_ = std::move(incoming);
    scene_->onEnter();
    if (!isFading()) {
        scene_->onEnterTransitionFinished();
    }
}

void Stage::stepFade() {
    if (isFading() && ++fade_.stepsTaken >= fade_.steps) {
        // Cleared before the hook, so isFading() is already false inside it.
        fade_ = {};
        scene_->onEnterTransitionFinished();
    }
}

void Stage::dismissScene() {
    if (scene_) {
        scene_->onExitTransitionStarted();
        scene_->onExit();
        scene_->cleanUp();
    }
}

void Stage::clear() {
    events().cancelTouches();
    dismissScene();
    if (next_) {
        next_->cleanUp();
    }
    if (overlay_) {
        overlay_->removeAllChildren();
    }
    fade_ = {};
    scene_ = nullptr;
    next_ = nullptr;
    drainAutoreleasePool();
}

Stage& stage() {
    return immortal<Stage>();
}

} // namespace engine
