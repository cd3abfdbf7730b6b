#pragma once

#include <string>

namespace engine {

class SpriteFrame;

enum class TextureKind { File, SheetFrame };

/// Says where a picture is: in an image file of its own, or in a sheet that has been loaded.
struct PictureSource {
    std::string name;
    TextureKind kind = TextureKind::File;

    bool exists() const;
    /// When there is no such picture: one error line, and null.
    SpriteFrame* load() const;
};

} // namespace engine
