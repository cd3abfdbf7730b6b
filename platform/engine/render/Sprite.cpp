/*
 * Shows one sprite frame stretched over the node's box. The factories and initializers that take a
 * file, texture or name first turn it into a frame, and a null from a failed lookup passes down to
 * `initWithSpriteFrame`, which reports it. Drawing goes through `drawPiece`, which puts back the
 * margins that were trimmed off the picture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return makeInitialized<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(textures().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeInitialized<Sprite>(
        [&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(spriteFrames().get(name));
}

Sprite::Sprite() {
    setAnchorPoint(anchor::Center);
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(textures().load(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithSpriteFrame(SpriteFrame::create(textures().load(file), rect));
}

bool Sprite::initWithTexture(Texture* texture) {
    return initWithSpriteFrame(SpriteFrame::create(texture));
}

// A null frame leaves the old picture and size alone, whereas `setSpriteFrame` would take the
// picture away.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        setSpriteFrame(frame);
    }
    return frame != nullptr;
}

bool Sprite::initWithSpriteFrameName(std::string_view name) {
    return initWithSpriteFrame(spriteFrames().get(name));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) {
        setContentSize(frame->getSize());
    }
}

void Sprite::setSpriteFrameName(std::string_view name) {
    initWithSpriteFrameName(name);
}

void Sprite::setTextureFile(const std::string& file) {
    initWithFile(file);
}

void Sprite::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (frame_) {
        drawPiece(renderer, nodeToWorld, {{}, frame_->getLayout().size}, {{}, getContentSize()},
                  getDisplayedColor());
    }
}

void Sprite::drawPiece(Renderer& renderer, const Transform& nodeToWorld, const Rect& piece,
                       const Rect& box, Color4 color) const {
    const SpriteFrame::Layout& layout = frame_->getLayout();
    // Only what trimming left has texels. An empty piece also ends here, before its size is
    // divided by.
    const Rect kept = piece.intersection({layout.offset, layout.rect.size});
    if (kept.size.width <= 0 || kept.size.height <= 0) {
        return;
    }
    const Vec2 scale{box.size.width / piece.size.width, box.size.height / piece.size.height};
    // The picture's y runs downwards and the box's upwards.
    const Rect keptBox{box.left() + (kept.left() - piece.left()) * scale.x,
                       box.bottom() + (piece.top() - kept.top()) * scale.y,
                       kept.size.width * scale.x, kept.size.height * scale.y};
    renderer.drawQuad({frame_->getTexture(), programState_}, nodeToWorld, keptBox,
                      {layout.rect.origin + kept.origin - layout.offset, kept.size}, color);
}

} // namespace engine
