/*
 * Looks a picture up by its name, in the sprite frame cache when it belongs to a sheet and
 * otherwise as a file of its own, wrapped in a frame.
 */
#include "engine/ui/PictureSource.h"

#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool PictureSource::exists() const {
    return kind == TextureKind::SheetFrame ? spriteFrames().find(name) != nullptr
                                           : files().exists(name);
}

SpriteFrame* PictureSource::load() const {
    return kind == TextureKind::SheetFrame ? spriteFrames().get(name)
                                           : SpriteFrame::create(textures().load(name));
}

} // namespace engine
