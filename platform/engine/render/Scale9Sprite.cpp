/*
 * Draws a picture as nine pieces, so that its corners keep their size while the middle stretches.
 * `draw` cuts the picture, in pixels, and the node's box, in points, at the same insets with
 * `slice`, then hands each pair of pieces to the base class's `drawPiece`. In simple mode or
 * without a frame, `Sprite::draw` takes over.
 */
#include "engine/render/Scale9Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The edges of the three slices along a length. Borders that don't fit into it shrink alike.
std::array<float, 4> slice(float length, float first, float last) {
    // A length of 100 with borders of 20 and 30 gives 0, 20, 70, 100. A length of 10 with borders
    // of 8 and 12 halves them to give 0, 4, 4, 10: the middle is empty, but the edges don't cross.
    const float fit = first + last > length && length > 0 ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

} // namespace

Scale9Sprite* Scale9Sprite::create() {
    return makeInitialized<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return createWithSpriteFrame(SpriteFrame::create(textures().load(file)));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeInitialized<Scale9Sprite>(
        [&](Scale9Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(spriteFrames().get(name));
}

bool Scale9Sprite::updateWithSprite(const Sprite* sprite) {
    // Saved first, because taking over a frame overwrites the content size with the frame's own.
    const Size size = getContentSize();
    const bool updated = sprite && initWithSpriteFrame(sprite->getSpriteFrame());
    if (size != Size{}) {
        setContentSize(size);
    }
    return updated;
}

// Needs a frame, which `draw` checks beforehand. Own insets are scaled to pixels, so 10 points at
// scale 2 become 20.
Insets Scale9Sprite::getPixelInsets() const {
    if (insets_) {
        const float scale = getTexture()->getScale();
        return {insets_->left * scale, insets_->top * scale, insets_->right * scale,
                insets_->bottom * scale};
    }
    const SpriteFrame::Layout& layout = getSpriteFrame()->getLayout();
    const Size third = layout.size / 3;
    return layout.insets.value_or(Insets{third.width, third.height, third.width, third.height});
}

void Scale9Sprite::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (mode_ == Mode::Simple || !getSpriteFrame()) {
        Sprite::draw(renderer, nodeToWorld);
        return;
    }
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    const Insets insets = getPixelInsets();
    const Size pixels = getSpriteFrame()->getLayout().size;
    const float scale = getTexture()->getScale();
    const auto u = slice(pixels.width, insets.left, insets.right);
    const auto v = slice(pixels.height, insets.top, insets.bottom);
    const auto x = slice(size.width, insets.left / scale, insets.right / scale);
    const auto y = slice(size.height, insets.top / scale, insets.bottom / scale);
    const Color4 color = getDisplayedColor();
    // Rows count from the top while the box's y runs upwards: with a height of 100 and a top
    // border of 20, row 0 starts at y 80.
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            drawPiece(renderer, nodeToWorld,
                      {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]},
                      {x[column], size.height - y[row + 1], x[column + 1] - x[column],
                       y[row + 1] - y[row]},
                      color);
        }
    }
}

} // namespace engine
