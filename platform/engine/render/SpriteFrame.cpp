/*
 * Wraps a texture or a part of it as a frame, storing pixels: at scale 2, a width of 10 points
 * becomes 20.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? make<SpriteFrame>(texture, Layout{{{}, texture->getPixelSize()}}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) {
        return nullptr;
    }
    const float scale = texture->getScale();
    return make<SpriteFrame>(texture, Layout{{rect.origin * scale, rect.size * scale}});
}

} // namespace engine
