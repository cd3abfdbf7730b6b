#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// The widths of the borders that keep their size when a picture is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture that is a part of a texture. It never changes, so sprites share it.
class SpriteFrame : public Object {
public:
    /// In pixels, with y downwards from the top left corner.
    struct Layout {
        /// The part of the texture.
        Rect rect;
        /// The picture's size before its transparent margins were trimmed off.
        Size size = rect.size;
        /// Where the part lies in the untrimmed picture.
        Vec2 offset = {};
        std::optional<Insets> insets = {};
    };

    /// The whole texture. Each of these gives null for a null texture.
    static SpriteFrame* create(Texture* texture);
    /// A part of it, in points from its top left corner.
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    SpriteFrame(Texture* texture, const Layout& layout) : texture_(texture), layout_(layout) {}

    Texture* getTexture() const { return texture_; }
    const Layout& getLayout() const { return layout_; }
    /// The untrimmed size, in points.
    Size getSize() const { return layout_.size / texture_->getScale(); }

private:
    Handle<Texture> texture_;
    Layout layout_;
};

} // namespace engine
