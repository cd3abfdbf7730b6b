#include "engine/io/Url.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <SDL_misc.h>

namespace engine {
namespace {

struct Browser {
    UrlOpener replacement;
};

} // namespace

bool openUrl(const std::string& url) {
    // The desktop would just as readily open a local file or start a program.
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    const UrlOpener& replacement = immortal<Browser>().replacement;
    if (isWebPage && (replacement ? replacement(url) : SDL_OpenURL(url.c_str()) == 0)) {
        return true;
    }
    log::error("Cannot open %s", url);
    return false;
}

void setUrlOpener(UrlOpener opener) {
    immortal<Browser>().replacement = std::move(opener);
}

} // namespace engine
