#include "engine/render/GlWindow.h"

#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/DriverLeaks.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// The driver loads modules with thread-local storage of their own and unloads them again. By the
// end of a run the address sanitizer's record of that storage can hold nonsense, which the leak
// checker then reads at exit and crashes on. Without the record, that storage is still reached
// through the thread's own, and nothing of ours lives in a loaded module.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

int contextsMade = 0;
int currentContext = 0;

bool startVideo(const char* driver) {
    if (driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

void askFor(const ContextAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

} // namespace

ContextAttributes& contextAttributes() {
    return immortal<ContextAttributes>();
}

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, Size size, std::uint32_t flags,
                                         const char* driver) {
    if (!ENGINE_ASSERT(currentContext == 0)) {
        return nullptr;
    }
    std::unique_ptr<GlWindow> window(new GlWindow);
    {
        [[maybe_unused]] const DriverLeakScope driverLeaks;
        window->videoStarted_ = startVideo(driver);
        if (window->videoStarted_) {
            askFor(contextAttributes());
            window->window_ =
                SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.width), static_cast<int>(size.height),
                                 flags | SDL_WINDOW_OPENGL);
        }
        window->context_ = window->window_ ? SDL_GL_CreateContext(window->window_) : nullptr;
    }
    if (!window->context_) {
        log::error("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
        return nullptr;
    }
    currentContext = ++contextsMade;
    return window;
}

int GlWindow::getCurrentContext() {
    return currentContext;
}

GlWindow::~GlWindow() {
    if (context_) {
        currentContext = 0;
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GlWindow::swapBuffers() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
