/*
 * Supplies the placeholder video with captions from the game's language texts.
 */
#include "desktop/VideoCaptions.h"

#include "QXLanguageSwitcher.h"
#include "plugins/desktop/PlaceholderVideo.h"

namespace desktop {

void translateVideoCaptions() {
    using plugins::PlaceholderVideo;
    // The texts are looked up when the source is called, not here, so captions can follow a later
    // change of language.
    PlaceholderVideo::setCaptionSource([] {
        const qx::LanguageSwitcher& texts = *qx::LanguageSwitcher::getInstance();
        return PlaceholderVideo::Captions{.title = texts.getText("placeholder_video_title"),
                                          .notice = texts.getText("placeholder_video_notice"),
                                          .skip = texts.getText("placeholder_video_skip")};
    });
}

} // namespace desktop
