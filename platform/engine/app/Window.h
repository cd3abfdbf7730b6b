#pragma once

#include "engine/input/Events.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/View.h"

#include <chrono>
#include <set>

union SDL_Event;

namespace engine {

/// A resizable desktop window. The picture keeps its shape in the middle of it, the mouse is a
/// finger, and being minimised sends the application to the background.
class Window final : public View {
public:
    /// Whether a window would be seen by anyone.
    static bool isDisplayAvailable();

    /// As large as fits the screen, in the proportions of `shape`. On failure: one error line, and
    /// null.
    static std::unique_ptr<Window> open(const std::string& name, Size shape);

    Window(std::unique_ptr<GlWindow> window, Size shape);

    Size getFrameSize() const override { return frame_.size; }
    Vec2 getFrameOrigin() const override { return frame_.origin; }
    bool makeCurrent() override { return true; }
    void present() override { window_->swapBuffers(); }

    /// Passes on everything that has happened, after waiting up to so long for the first event.
    void handleEvents(std::chrono::milliseconds patience);

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleKey(Key key, bool pressed);
    void handleMouse(TouchPhase phase, int x, int y);
    void fitFrame();

    std::unique_ptr<GlWindow> window_;
    Size shape_;
    /// In pixels from the bottom left.
    Rect frame_;
    std::set<Key> heldKeys_;
};

} // namespace engine
