#pragma once

#include "engine/render/TextStyle.h"

#include <vector>

namespace engine {

/// A text broken into lines and placed in its box, in points. It does not depend on the display.
struct TextLayout {
    struct Line {
        std::string text;
        /// The left end of its baseline.
        Vec2 origin;
        float width = 0;
    };

    std::vector<Line> lines;
    /// Less than the format's when the text had to shrink.
    float fontSize = 0;
    /// The box: the format's dimensions, or the text's own where those are zero.
    Size size;
    /// What the lines and their outline take up. Where this is more than `size`, the text spills.
    Size textSize;
};

TextLayout layOutText(std::string_view text, const TextFormat& format);

} // namespace engine
