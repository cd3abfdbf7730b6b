#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The least bits a pixel that a GL context is asked for.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;

    bool operator==(const ContextAttributes&) const = default;
};

/// What the windows that are opened from now on ask for.
ContextAttributes& contextAttributes();

/// An SDL window with an OpenGL ES 2 context: what every view draws through. One at a time.
class GlWindow {
public:
    /// Starts SDL's video with the named driver, or with its own choice for null, and leaves the
    /// new context current. The flags are SDL's. On failure: one error line, and null.
    static std::unique_ptr<GlWindow> open(const std::string& title, Size size, std::uint32_t flags,
                                          const char* driver = nullptr);

    /// Tells the contexts of a process apart, from 1; zero while there is none.
    static int getCurrentContext();

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* getHandle() const { return window_; }
    void swapBuffers();

private:
    GlWindow() = default;

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
