/*
 * Keeps textures in one map, where file paths and the names given to `add` share the same keys, so
 * `load` also returns a texture that was added under that name. A failed load is not remembered,
 * and the next call tries the file again.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"

namespace engine {

Texture* TextureCache::load(const std::string& file) {
    if (Texture* known = find(file)) {
        return known;
    }
    Texture* texture = Texture::createWithFile(file);
    if (texture) {
        textures_.emplace(file, texture);
    }
    return texture;
}

Texture* TextureCache::add(const Image* image, const std::string& name) {
    if (image && !find(name)) {
        textures_.emplace(name, Texture::create(image));
    }
    return find(name);
}

Texture* TextureCache::find(std::string_view name) const {
    const auto found = textures_.find(name);
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) {
        // A count of 1 is the map's own handle. Textures without a file stay, since `load` could
        // not bring them back.
        return entry.second->getReferenceCount() == 1 && !entry.second->getFile().empty();
    });
}

void TextureCache::setKeyPart(std::size_t index, std::uint32_t value) {
    if (ENGINE_ASSERT(index < key_.size())) {
        key_[index] = value;
    }
}

TextureCache& textures() {
    return immortal<TextureCache>();
}

} // namespace engine
