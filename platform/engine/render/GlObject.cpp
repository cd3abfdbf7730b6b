/*
 * Ties a GL name to the context it was made in, by that context's number. A name from another
 * context reads as zero and is dropped without a GL delete, because the same number may by now
 * belong to a different object in the current context. Generating resets first, so the old object
 * is not leaked.
 */
#include "engine/render/GlObject.h"

#include "engine/render/GlWindow.h"

#include <GLES2/gl2.h>

namespace engine {

unsigned GlObject::get() const {
    return context_ == GlWindow::getCurrentContext() ? name_ : 0;
}

unsigned GlObject::generate() {
    reset();
    context_ = GlWindow::getCurrentContext();
    switch (kind_) {
    case Kind::Texture:
        glGenTextures(1, &name_);
        break;
    case Kind::Program:
        name_ = glCreateProgram();
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name_);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name_);
        break;
    }
    return name_;
}

void GlObject::reset() {
    if (get() != 0) {
        switch (kind_) {
        case Kind::Texture:
            glDeleteTextures(1, &name_);
            break;
        case Kind::Program:
            glDeleteProgram(name_);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name_);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name_);
            break;
        }
    }
    name_ = 0;
}

} // namespace engine
