#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

#include <array>
#include <map>

namespace engine {

/// Loads each picture file once, and keeps other textures under keys of the caller's choice.
class TextureCache {
public:
    using Key = std::array<std::uint32_t, 4>;

    /// The texture of a file. On failure: one error line, and null.
    Texture* load(const std::string& file);
    /// Makes a texture of the image and keeps it under the name, unless one is there already.
    Texture* add(const Image* image, const std::string& name);
    /// Null when nothing has been loaded or added under the name.
    Texture* find(std::string_view name) const;

    /// Forgets the files' textures that nothing else holds. The stage does so after each change
    /// of scene.
    void removeUnused();

    /// The key for encrypted textures. It is only kept: none of our own is encrypted.
    void setKeyPart(std::size_t index, std::uint32_t value);
    const Key& getKey() const { return key_; }

private:
    std::map<std::string, Handle<Texture>, std::less<>> textures_;
    Key key_{};
};

TextureCache& textures();

} // namespace engine
