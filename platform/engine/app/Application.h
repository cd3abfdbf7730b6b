#pragma once

#include "engine/core/Clock.h"

namespace engine {

/// The base of a game's one application object. The game overrides the hooks; the host reaches the
/// rest through `application()`.
class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Starts the game. False when it can't run.
    bool launch();
    /// Runs the frame loop in the stage's window until the window is closed or the game ends it,
    /// and then shuts down. False when the stage has no window.
    bool run();
    /// Takes the scenes off stage, dispatches ExitEvent, saves, and closes the window.
    void shutDown();

    /// Neither does anything when the application is already there.
    void enterBackground();
    void enterForeground();

    /// Makes `run` return soon. Safe in a signal handler.
    static void requestExit();

    /// The least time between two drawn frames. The length of a step doesn't change with it.
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

protected:
    Application();

    /// Called first, before there is a window.
    virtual void chooseContextAttributes() {}
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

private:
    float frameInterval_ = StepSeconds;
    bool inBackground_ = false;
};

/// The application object, which must exist.
Application& application();

} // namespace engine
