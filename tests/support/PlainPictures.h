#pragma once

#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace test {

inline engine::Image* makePlainImage(int width, int height, engine::Color4 color) {
    auto* image = engine::Image::create(width, height);
    std::ranges::fill(image->getPixels(), color);
    return image;
}

/// Puts a picture of one colour into the frame cache.
inline void addPlainFrame(const std::string& name, int width, int height, engine::Color4 color) {
    auto* texture = engine::Texture::create(makePlainImage(width, height, color));
    engine::spriteFrames().add(name, engine::SpriteFrame::create(texture));
}

} // namespace test
