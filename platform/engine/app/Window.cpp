/*
 * Turns SDL's events into touches, key presses and background changes for the engine, and keeps
 * the picture centred in a resizable window. The frame loop calls handleEvents, which sends each
 * event through handle to the window, key or mouse handler. fitFrame sets frame_ on construction
 * and again on each change of size, and handleMouse relies on it to turn mouse positions into
 * stage points. heldKeys_ pairs each press that was passed on with a single release.
 */
#include "engine/app/Window.h"

#include "engine/app/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {
namespace {

/// Leaves room for a title bar and a task bar.
constexpr float ShareOfScreen = 0.85f;
/// In multiples of the shape.
constexpr float SmallestScale = 0.5f;
constexpr float LargestFirstScale = 2;

constexpr int MouseFinger = 0;

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_a:
        return Key::A;
    case SDLK_ESCAPE:
        return Key::Back;
    default:
        return std::nullopt;
    }
}

// The smaller ratio wins, so that neither side overflows: a shape of 400 by 800 in a room of 1000
// by 1000 gives min(2.5, 1.25) = 1.25.
float scaleToFit(Size shape, Size room) {
    return std::min(room.width / shape.width, room.height / shape.height);
}

// A side never measures less than 1, since handleMouse divides by the window's sides.
Size measure(void (*ask)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    ask(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

/// The room for windows on the first display, or nothing without one.
std::optional<Size> findScreen() {
    // SDL would otherwise catch the interrupt and terminate signals itself. The hint works only if
    // it is set before the subsystem starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::nullopt;
    }
    // Finding no display, SDL quietly takes a driver that shows nothing. That will do only for
    // someone who has asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool unseen =
        (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    SDL_Rect room;
    const bool found = !unseen && SDL_GetDisplayUsableBounds(0, &room) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!found) {
        return std::nullopt;
    }
    return Size{static_cast<float>(room.w), static_cast<float>(room.h)};
}

// The display is probed on the first call only; later calls repeat that answer.
const std::optional<Size>& screen() {
    static const std::optional<Size> room = findScreen();
    return room;
}

std::string capitalised(std::string name) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

} // namespace

bool Window::isDisplayAvailable() {
    return screen().has_value();
}

std::unique_ptr<Window> Window::open(const std::string& name, Size shape) {
    // On a screen of 1920 by 1080 the room is 1632 by 918, so a shape of 200 by 300 would fit 3.06
    // times and is held to 2. Without a screen the shape stands in for it, which gives 0.85.
    const float scale = std::clamp(scaleToFit(shape, screen().value_or(shape) * ShareOfScreen),
                                   SmallestScale, LargestFirstScale);
    auto window = GlWindow::open(capitalised(name), shape * scale,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window ? std::make_unique<Window>(std::move(window), shape) : nullptr;
}

Window::Window(std::unique_ptr<GlWindow> window, Size shape)
    : window_(std::move(window)), shape_(shape) {
    const Size smallest = shape * SmallestScale;
    SDL_SetWindowMinimumSize(window_->getHandle(), static_cast<int>(smallest.width),
                             static_cast<int>(smallest.height));
    // Swapping then waits for the display's refresh, so present() paces the frame loop.
    SDL_GL_SetSwapInterval(1);
    // Or an input method would take a held letter key for typing.
    SDL_StopTextInput();
    fitFrame();
}

// Whole pixels keep the picture's edges sharp. A shape of 400 by 800 in 1001 by 1000 pixels scales
// by 1.25 to 500 by 1000, and its left margin of 250.5 becomes 250.
void Window::fitFrame() {
    const Size pixels = measure(SDL_GL_GetDrawableSize, window_->getHandle());
    const Size exact = shape_ * scaleToFit(shape_, pixels);
    const Size size{std::round(exact.width), std::round(exact.height)};
    const Vec2 margin = pixels.center() - size.center();
    frame_ = {{std::floor(margin.x), std::floor(margin.y)}, size};
}

void Window::handleEvents(std::chrono::milliseconds patience) {
    SDL_Event event;
    // Only the first call may wait. The rest of the queue is then drained without waiting, and a
    // timeout skips the loop.
    for (int pending = SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())); pending;
         pending = SDL_PollEvent(&event)) {
        handle(event);
    }
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        stage().end();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = keyOf(event.key.keysym.sym); key && !event.key.repeat) {
            handleKey(*key, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                        event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion counts as a drag only while the left button is down; hovering is dropped.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        }
        break;
    }
}

void Window::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        fitFrame();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // In the background the game hears nothing, and would come back with the keys still held.
        while (!heldKeys_.empty()) {
            // handleKey erases the key, so the loop takes the new first one each time and comes to
            // an end.
            handleKey(*heldKeys_.begin(), false);
        }
        application().enterBackground();
        break;
    // Maximising a window that was never minimised also lands here, and enterForeground then does
    // nothing.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        application().enterForeground();
        break;
    }
}

// The set decides what is passed on: a second press of a held key and a release without a known
// press are both dropped.
void Window::handleKey(Key key, bool pressed) {
    if (pressed && heldKeys_.insert(key).second) {
        events().dispatchKeyPressed(key);
    } else if (!pressed && heldKeys_.erase(key)) {
        events().dispatchKeyReleased(key);
    }
}

void Window::handleMouse(TouchPhase phase, int x, int y) {
    // On a dense display the mouse counts in units of several pixels.
    const Size units = measure(SDL_GetWindowSize, window_->getHandle());
    const Size pixels = measure(SDL_GL_GetDrawableSize, window_->getHandle());
    // SDL counts y down from the top, so it is flipped. In a window of 500 by 500 units with 1000
    // by 1000 pixels, the mouse at (250, 100) is at pixel (500, 800).
    const Vec2 pixel =
        pixels.at({static_cast<float>(x) / units.width, 1 - static_cast<float>(y) / units.height});
    // Only the start of a touch must lie in the picture. Moves and ends pass from anywhere, so a
    // drag that leaves the picture still ends.
    if (phase != TouchPhase::Began || frame_.contains(pixel)) {
        const float pointsPerPixel = stage().getWindowSize().width / frame_.size.width;
        events().dispatchTouch(phase, MouseFinger, (pixel - frame_.origin) * pointsPerPixel);
    }
}

} // namespace engine
