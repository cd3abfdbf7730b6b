/*
 * Draws nodes into a texture through a framebuffer that is made at the first `draw`, and again
 * when there is none in the current context. `draw` and `readPixels` describe it to the renderer
 * through `getTarget`, and the renderer does the drawing and reading.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Image::MaxSide) {
        log::error("A render texture cannot be %d x %d pixels", width, height);
        return nullptr;
    }
    return make<RenderTexture>(width, height);
}

RenderTexture::RenderTexture(int width, int height) : texture_(make<Texture>(width, height)) {}

bool RenderTexture::draw(Node& node, Size area) {
    // `prepare` goes first: GL calls need a current context, and a new one makes the old
    // framebuffer useless.
    if (!renderer().prepare() || (framebuffer_.get() == 0 && !createFramebuffer())) {
        return false;
    }
    renderer().drawPass(getTarget(area), [&] { node.visit(renderer(), {}); });
    return true;
}

Image* RenderTexture::readPixels() const {
    // An empty area will do, as reading goes by the framebuffer and viewport alone.
    return framebuffer_.get() != 0 ? renderer().readPixels(getTarget({})) : nullptr;
}

bool RenderTexture::createFramebuffer() {
    const Size size = texture_->getPixelSize();
    // One packed buffer serves depth and stencil. It has the texture's size because ES 2 wants all
    // attachments equally large.
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_.generate());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, static_cast<int>(size.width),
                          static_cast<int>(size.height));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.generate());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->bind(),
                           0);
    for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT}) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, stencil_.get());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::error("The graphics driver cannot draw into a texture");
        // Back to zero, so that this call reports failure and the next `draw` tries again.
        framebuffer_.reset();
    }
    return framebuffer_.get() != 0;
}

Renderer::Target RenderTexture::getTarget(Size area) const {
    return {framebuffer_.get(), {{}, texture_->getPixelSize()}, area, {}};
}

} // namespace engine
