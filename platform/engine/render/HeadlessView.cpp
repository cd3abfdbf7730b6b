#include "engine/render/HeadlessView.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

namespace engine {

bool HeadlessView::makeCurrent() {
    if (!std::exchange(tried_, true)) {
        // Nobody polls this view's events, so SDL must not turn Ctrl-C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef __SANITIZE_THREAD__
        // The software rasteriser shares each frame out among worker threads, and the thread
        // sanitizer reports races inside the driver as they hand it back. Under that sanitizer
        // it draws alone; elsewhere the helpers keep a frame quick.
        setenv("LP_NUM_THREADS", "0", false);
#endif
        window_ = GlWindow::open({}, frameSize_, SDL_WINDOW_HIDDEN, "offscreen");
    }
    return window_ != nullptr;
}

} // namespace engine
