/*
 * Turns a laid-out text into an image. `paintText` finds the bounds of everything to be painted,
 * widens them to whole pixels, and renders the letters into a coverage map of that size. The
 * outline is that map grown by a radius, and the shadow is the grown map, blurred and shifted. The
 * layers are laid over each other from back to front: shadow, outline, letters. Layout space has y
 * upwards while image rows run down, so vertical distances change sign on the way.
 */
#include "engine/render/TextPainter.h"

#include "engine/render/Font.h"
#include "engine/render/Rounding.h"

#include <algorithm>

namespace engine {
namespace {

/// How far letters may reach above and below their baseline and past their ends, in ems.
constexpr float ReachAbove = 1.2f;
constexpr float ReachBelow = 0.35f;
constexpr float ReachAside = 0.1f;
/// Bounds the work that an outline or a blur can ask for, in pixels.
constexpr float MaxRadius = 32;

Coverage renderLetters(const TextLayout& layout, Font& font, const Rect& box, float density) {
    Coverage letters(rounded(box.size.width * density), rounded(box.size.height * density));
    for (const TextLayout::Line& line : layout.lines) {
        const auto [coverage, ascent] = font.render(line.text, layout.fontSize * density);
        // Lines are matched by their middles, so that a difference between the rendered and the
        // measured width is shared by both ends.
        const float middle = (line.origin.x + line.width / 2 - box.left()) * density;
        const int left = rounded(middle - static_cast<float>(coverage.width) / 2);
        // The distance from the box's top down to the baseline, less the rows above the baseline:
        // top 50, baseline 30, density 2 and ascent 25 give row 15.
        const int top = rounded((box.top() - line.origin.y) * density) - ascent;
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x) {
                letters.cover(left + x, top + y, coverage.at(x, y));
            }
        }
    }
    return letters;
}

// Only these pixels need growing: from a pixel whose neighbours are all opaque, the shape reaches
// no further than from them.
bool isOnEdge(const Coverage& shape, int x, int y) {
    return shape.at(x, y) > 0 && std::min({shape.at(x - 1, y), shape.at(x + 1, y),
                                           shape.at(x, y - 1), shape.at(x, y + 1)}) < Opaque;
}

/// Grows a shape by a radius in every direction. An edge pixel's coverage tells how far into it the
/// shape reaches, which keeps the new edge as smooth as the old one.
Coverage dilated(const Coverage& shape, float radius) {
    struct Reach {
        int dx, dy, gain;
    };
    std::vector<Reach> disc;
    const int extent = static_cast<int>(radius) + 1;
    for (int dy = -extent; dy <= extent; ++dy) {
        for (int dx = -extent; dx <= extent; ++dx) {
            // At radius 2, an offset of 1 gains `Opaque`, 2 gains nothing and so copies the edge
            // pixel's coverage, and 3 loses `Opaque`. From there on even a full pixel adds
            // nothing, so such offsets are left out.
            const int gain = rounded((radius - std::hypot(float(dx), float(dy))) * Opaque);
            if (gain > -Opaque) {
                disc.push_back({dx, dy, gain});
            }
        }
    }
    // Starts as a copy, because pixels inside the shape are skipped below. Edges are read from
    // `shape`, not from `grown`, or new pixels would grow in their turn.
    Coverage grown = shape;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (!isOnEdge(shape, x, y)) {
                continue;
            }
            const int coverage = shape.at(x, y);
            for (const auto& [dx, dy, gain] : disc) {
                grown.cover(x + dx, y + dy, std::clamp<int>(coverage + gain, 0, Opaque));
            }
        }
    }
    return grown;
}

/// A box blur along one axis.
Coverage smeared(const Coverage& shape, int radius, int dx, int dy) {
    Coverage result(shape.width, shape.height);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                sum += shape.at(x + i * dx, y + i * dy);
            }
            result.cover(x, y, sum / (2 * radius + 1));
        }
    }
    return result;
}

/// Lays a colour over a premultiplied picture, through a shape that is moved right and down.
void paintOver(Image& image, const Coverage& shape, Color4 color, int right = 0, int down = 0) {
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const std::uint8_t alpha = modulate(shape.at(x - right, y - down), color.a);
            if (alpha == 0) {
                continue;
            }
            const auto mix = [&](std::uint8_t over, std::uint8_t under) {
                // `under` is premultiplied already and `over` is not, so only `over` is multiplied
                // by its alpha. For the alpha channel `over` is `Opaque`: half over half gives
                // three quarters.
                return static_cast<std::uint8_t>((over * alpha + under * (Opaque - alpha)) /
                                                 Opaque);
            };
            Color4& pixel = image.at(x, y);
            pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b),
                     mix(Opaque, pixel.a)};
        }
    }
}

/// The smallest box of whole pixels around the bounds.
Rect alignToPixels(const Rect& bounds, float density) {
    // At density 2, bounds from 0.3 to 10.2 become pixels 0 to 21, and so a box from 0 to 10.5.
    // Whole pixels let `renderLetters` size its map without losing a part of one.
    const Vec2 low{std::floor(bounds.left() * density), std::floor(bounds.bottom() * density)};
    const Size size{std::ceil(bounds.right() * density) - low.x,
                    std::ceil(bounds.top() * density) - low.y};
    return {low / density, size / density};
}

} // namespace

Rect getPaintBounds(const TextLayout& layout, const TextFormat& format, const TextPaint& paint) {
    const float em = layout.fontSize;
    const float margin = format.outlineWidth + paint.shadowBlur;
    // Needs at least one line; `paintText` returns before this when there is none.
    Rect bounds{layout.lines.front().origin, {}};
    for (const TextLayout::Line& line : layout.lines) {
        bounds =
            bounds.united({line.origin - Vec2{ReachAside * em + margin, ReachBelow * em + margin},
                           {line.width + 2 * (ReachAside * em + margin),
                            (ReachAbove + ReachBelow) * em + 2 * margin}});
    }
    // The shadow is the same shape moved, so the union with the moved bounds holds both.
    return bounds.united({bounds.origin + paint.shadowOffset, bounds.size});
}

PaintedText paintText(const TextLayout& layout, const TextFormat& format, const TextPaint& paint,
                      float density) {
    Font* font = layout.lines.empty() ? nullptr : Font::load(format.font.file);
    if (!font) {
        return {};
    }
    const Rect bounds = getPaintBounds(layout, format, paint);
    // Aligning adds up to a pixel at each end.
    density =
        std::min(density, (Image::MaxSide - 2) / std::max(bounds.size.width, bounds.size.height));
    const Rect box = alignToPixels(bounds, density);

    const Coverage letters = renderLetters(layout, *font, box, density);
    const bool isOutlined = format.outlineWidth > 0;
    const Coverage whole =
        isOutlined ? dilated(letters, std::min(format.outlineWidth * density, MaxRadius)) : letters;

    Image* image = Image::create(letters.width, letters.height);
    if (paint.shadowColor.a > 0) {
        const int blur = rounded(std::min(paint.shadowBlur * density, MaxRadius));
        // A horizontal and then a vertical pass blur over a square, at far fewer reads than one
        // pass over the whole square. `whole` includes the outline, which therefore casts a shadow
        // too.
        paintOver(*image, blur > 0 ? smeared(smeared(whole, blur, 1, 0), blur, 0, 1) : whole,
                  paint.shadowColor, rounded(paint.shadowOffset.x * density),
                  -rounded(paint.shadowOffset.y * density));
    }
    if (isOutlined) {
        paintOver(*image, whole, paint.outlineColor);
    }
    paintOver(*image, letters, paint.color);
    // `Texture::setPixels` premultiplies the pixels it gets, so they must leave here
    // unpremultiplied or be darkened twice.
    for (Color4& pixel : image->getPixels()) {
        pixel = pixel.unpremultiplied();
    }
    return {image, box};
}

} // namespace engine
