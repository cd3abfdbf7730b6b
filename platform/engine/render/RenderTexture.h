#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Node;

/// A texture that nodes can be drawn into: RGBA, with a depth and stencil buffer.
class RenderTexture : public Object {
public:
    /// In pixels. For a side below 1 or above `Image::MaxSide`: one error line, and null.
    static RenderTexture* create(int width, int height);

    RenderTexture(int width, int height);

    /// Replaces the content, at once, with the node and its children. So many points from the
    /// origin of the node's parent fill the texture. Not for use inside a node's `draw`.
    bool draw(Node& node, Size area);
    /// The content; null when nothing has been drawn in the current context.
    Image* readPixels() const;

    Texture* getTexture() const { return texture_; }

private:
    bool createFramebuffer();
    Renderer::Target getTarget(Size area) const;

    Handle<Texture> texture_;
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GlObject stencil_{GlObject::Kind::Renderbuffer};
};

} // namespace engine
