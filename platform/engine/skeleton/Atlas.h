#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// One texture that holds the pictures of a skeleton, by name (docs/skeletons.md).
class Atlas : public Object {
public:
    struct Region {
        /// In pixels from the texture's top left corner.
        Rect texels;
        /// Where they lay before the picture's empty margins were trimmed: in fractions of its
        /// size, with y upwards.
        Rect inPicture;
    };

    /// Null, with one logged error, when the file or its texture is missing or malformed.
    static Atlas* read(const std::string& file);

    Texture* getTexture() const { return texture_; }
    const Region* findRegion(std::string_view name) const;

private:
    Handle<Texture> texture_;
    std::map<std::string, Region, std::less<>> regions_;
};

} // namespace engine
