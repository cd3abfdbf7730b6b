/*
 * Turns a text and its format into a textured quad, in two stages that are cached apart. Setters
 * drop what they make stale: `changeLayout` drops the measured layout and the picture,
 * `changePaint` the picture alone. `getLayout` measures again on demand. `draw` takes a density
 * from `chooseDensity` and repaints when the picture is gone or its density no longer fits.
 */
#include "engine/render/Label.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextPainter.h"

#include <algorithm>

namespace engine {
namespace {

/// Densities this close count as one, so that rounding in a transform paints nothing again.
bool isSameDensity(float a, float b) {
    // The tolerance is a thousandth of `a`: with `a` at 2, anything from about 1.998 to 2.002
    // counts as the same.
    return std::abs(a - b) <= a * 1e-3f;
}

} // namespace

Label* Label::create() {
    return makeInitialized<Label>();
}

Label* Label::create(const std::string& text, const FontConfig& font) {
    return makeInitialized<Label>([&](Label& label) {
        label.setString(text);
        return label.setFont(font);
    });
}

Label::Label() {
    setAnchorPoint(anchor::Center);
}

template <class T>
void Label::changeLayout(T& field, const T& value) {
    if (field != value) {
        field = value;
        layout_.reset();
        texture_ = nullptr;
        // Comes after the reset, so that whoever asks for the size in response has it measured
        // afresh.
        notifyResized();
    }
}

template <class T>
void Label::changePaint(T& field, const T& value) {
    // The field takes the value either way; comparing the old one spares a repaint when nothing
    // changed.
    if (std::exchange(field, value) != value) {
        texture_ = nullptr;
    }
}

void Label::setString(const std::string& text) {
    changeLayout(text_, text);
}

bool Label::setFont(const FontConfig& font) {
    // Loaded before anything changes, so that a failure leaves font, layout and picture as they
    // were.
    if (!Font::load(font.file)) {
        return false;
    }
    changeLayout(format_.font, font);
    return true;
}

void Label::setFontSize(float size) {
    changeLayout(format_.font.size, size);
}

void Label::setDimensions(Size dimensions) {
    changeLayout(format_.dimensions, dimensions);
}

void Label::setOverflow(Overflow overflow) {
    changeLayout(format_.overflow, overflow);
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    changeLayout(format_.horizontalAlignment, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    changeLayout(format_.verticalAlignment, alignment);
}

void Label::setTextColor(Color4 color) {
    changePaint(paint_.color, color);
}

void Label::enableOutline(Color4 color, float width) {
    changePaint(paint_.outlineColor, color);
    changeLayout(format_.outlineWidth, std::max(width, 0.0f));
}

void Label::enableShadow(Color4 color, Vec2 offset, float blurRadius) {
    changePaint(paint_.shadowColor, color);
    changePaint(paint_.shadowOffset, offset);
    changePaint(paint_.shadowBlur, std::max(blurRadius, 0.0f));
}

const TextLayout& Label::getLayout() const {
    if (!layout_) {
        layout_ = layOutText(text_, format_);
    }
    return *layout_;
}

/// A label at rest is painted for the pixels that it covers. One that is zooming would have to be
/// painted on every frame, so it makes do with any picture that is sharp at its natural size.
float Label::chooseDensity(float wanted, float unscaled) {
    const float last = std::exchange(lastWantedDensity_, wanted);
    // At 2 pixels a point, a zoom from scale 1 to 1.5 wants 3 after 2, so a picture of density 2
    // stays. If the next frame wants 3 again, the label is at rest and is painted at 3.
    const bool isZooming = last > 0 && !isSameDensity(wanted, last);
    return isZooming ? std::max(density_, unscaled) : wanted;
}

void Label::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Color4 color = getDisplayedColor();
    const float scale = std::max(nodeToWorld.xAxis.length(), nodeToWorld.yAxis.length());
    // Cheap tests come first, so a transparent label isn't even measured. `!(scale > 0)` turns
    // away NaN as well as zero.
    if (color.a == 0 || !(scale > 0) || getLayout().lines.empty() ||
        !nodeToWorld.applyToRect(getPaintBounds(getLayout(), format_, paint_))
             .intersects(renderer.getVisibleRect())) {
        return;
    }
    const float wanted = renderer.getPixelsPerPoint() * scale;
    const float density = chooseDensity(wanted, renderer.getPixelsPerPoint());
    if (!texture_ || !isSameDensity(density, density_)) {
        const PaintedText painted = paintText(getLayout(), format_, paint_, density);
        texture_ = Texture::create(painted.image);
        textureBox_ = painted.box;
        density_ = density;
    }
    if (!texture_) {
        return;
    }
    Transform placed = nodeToWorld;
    // Whole pixels keep a picture sharp when its texels match them one to one; in a zoom, snapping
    // would make the label jitter.
    if (isSameDensity(wanted, density_)) {
        placed.origin = renderer.snapToPixel(placed.origin);
    }
    renderer.drawQuad({texture_}, placed, textureBox_, {{}, texture_->getPixelSize()}, color);
}

} // namespace engine
