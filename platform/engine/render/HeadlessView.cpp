#include "engine/render/HeadlessView.h"

#include <SDL.h>

#include <utility>

namespace engine {

bool HeadlessView::makeCurrent() {
    if (!std::exchange(tried_, true)) {
        // Nobody polls this view's events, so SDL must not turn Ctrl-C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        window_ = GlWindow::open({}, frameSize_, SDL_WINDOW_HIDDEN, "offscreen");
    }
    return window_ != nullptr;
}

} // namespace engine
