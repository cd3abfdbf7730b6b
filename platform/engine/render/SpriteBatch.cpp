/*
 * Creates a parent node that holds the texture its sprites share; creation fails when that texture
 * can't be loaded.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& file, std::size_t capacity) {
    return makeInitialized<SpriteBatch>([&](SpriteBatch& batch) {
        batch.reserveChildren(capacity);
        batch.texture_ = textures().load(file);
        return batch.texture_ != nullptr;
    });
}

} // namespace engine
