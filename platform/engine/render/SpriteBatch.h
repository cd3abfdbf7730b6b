#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A parent for sprites of one picture file. It keeps their texture loaded and keeps them next to
/// each other in drawing order, so that they make one draw call.
class SpriteBatch : public Node {
public:
    /// Null when the picture can't be loaded. The capacity is a hint; more sprites fit.
    static SpriteBatch* create(const std::string& file, std::size_t capacity);

    std::string getDescription() const override { return "SpriteBatch"; }
    Texture* getTexture() const { return texture_; }

private:
    Handle<Texture> texture_;
};

} // namespace engine
