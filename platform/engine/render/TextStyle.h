#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// A TrueType font file at a size in points.
struct FontConfig {
    std::string file;
    float size = 12;

    bool operator==(const FontConfig&) const = default;
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// What becomes of a text that is too large for its dimensions.
enum class Overflow {
    /// Lines break at the width, and may run over the height.
    Wrap,
    /// It stays on one line, with blanks for its line breaks, and shrinks until it fits.
    Shrink,
    /// Lines break at the width, and the letters shrink until it fits the height too.
    WrapAndShrink
};

/// Everything that decides where the letters of a text go.
struct TextFormat {
    FontConfig font;
    /// A side of zero follows the text.
    Size dimensions;
    Overflow overflow = Overflow::Wrap;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    float outlineWidth = 0;
};

/// The colours of a text, and its shadow. Lengths are in points.
struct TextPaint {
    Color4 color = White;
    Color4 outlineColor;
    Color4 shadowColor;
    Vec2 shadowOffset;
    float shadowBlur = 0;
};

} // namespace engine
