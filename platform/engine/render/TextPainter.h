#pragma once

#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// A text as pixels, and the rectangle of its box's space that they cover.
struct PaintedText {
    Image* image = nullptr;
    Rect box;
};

/// The rectangle, in points, outside which nothing of a text with lines is painted.
Rect getPaintBounds(const TextLayout& layout, const TextFormat& format, const TextPaint& paint);

/// Paints shadow, outline and letters at so many pixels a point, or at fewer if the picture would
/// be too large. There is no image when nothing shows.
PaintedText paintText(const TextLayout& layout, const TextFormat& format, const TextPaint& paint,
                      float density);

} // namespace engine
