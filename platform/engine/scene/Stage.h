#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

#include <memory>

namespace engine {

/// The custom event that follows each drawn frame, before the frame is presented.
inline constexpr const char* AfterDrawEvent = "event_after_draw";

/// Runs the game: holds the view and the running scene, steps time and draws.
class Stage {
public:
    /// After a stall the game slows down rather than spend the next frame catching up.
    static constexpr int MaxStepsPerFrame = 4;

    View* getView() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);

    /// The design width spans the view; the height of the window follows the view's shape.
    void setDesignSize(Size size);
    /// The visible area, in points.
    Size getWindowSize() const { return windowSize_; }
    /// How many pixels of a picture make one point.
    float getContentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    /// Null before the first scene. During a fade it is the incoming one.
    Scene* getRunningScene() const { return scene_; }
    /// The change takes effect between steps, and the last one asked for wins. The old scene
    /// leaves the stage before the new one enters, and is only a still picture during the fade.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// Whether a change has been asked for that has not yet taken effect.
    bool isScenePending() const { return next_ != nullptr; }
    bool isFading() const { return fade_.steps > 0; }

    /// A node that is always on stage, in front of every scene.
    Node& getOverlay();

    /// Advances the game by one step, unless the frame loop is stopped.
    void step();
    /// Takes as many steps as fit into the real time that has passed, and says how many.
    int advance(double seconds);
    /// Draws the current state. The caller presents the view afterwards.
    void draw();

    void stopFrameLoop() { stopped_ = true; }
    void startFrameLoop();
    bool isFrameLoopStopped() const { return stopped_; }

    /// Asks the host to end the program after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Takes every scene off stage and releases it, as the program ends.
    void clear();

private:
    /// Out to black over the first half, and in from black over the second.
    struct Fade {
        Handle<Scene> outgoing;
        int steps = 0;
        int stepsTaken = 0;
    };

    void updateWindowSize();
    void changeScene();
    void stepFade();
    void dismissScene();
    void drawScene();

    std::unique_ptr<View> view_;
    Size designSize_{320, 480};
    Size windowSize_ = designSize_;
    float contentScale_ = 1;

    Handle<Scene> scene_;
    Handle<Scene> next_;
    int nextFadeSteps_ = 0;
    Fade fade_;
    /// Whether the textures of an old scene are still to be released.
    bool hasLeftScene_ = false;
    Handle<Node> overlay_;

    double pendingSteps_ = 0;
    bool stopped_ = false;
    bool ended_ = false;
};

Stage& stage();

} // namespace engine
