/*
 * Holds a picture's pixels until they are uploaded to OpenGL, and binds the result for drawing.
 * `bind` uploads whenever there is no GL object, which covers both first use and a lost context. A
 * texture from a file drops its pixels after the upload and decodes the file again when needed;
 * one made from an image keeps them, as it has no other source.
 */
#include "engine/render/Texture.h"

#include "engine/render/GlWindow.h"
#include "engine/scene/Stage.h"

#include <GLES2/gl2.h>

namespace engine {

Texture* Texture::create(const Image* image) {
    if (!image) {
        return nullptr;
    }
    auto* texture = make<Texture>(image->getWidth(), image->getHeight());
    texture->setPixels({image->getPixels().begin(), image->getPixels().end()});
    return texture;
}

Texture* Texture::createWithFile(const std::string& file) {
    Image* image = Image::createWithFile(file);
    if (!image) {
        return nullptr;
    }
    auto* texture = make<Texture>(image->getWidth(), image->getHeight());
    texture->file_ = file;
    texture->setPixels(image->takePixels());
    // Now, so that what is loaded ahead costs nothing more on its first frame, and the next picture
    // is decoded into the memory that this one gives up.
    if (GlWindow::getCurrentContext() != 0) {
        texture->upload();
    }
    return texture;
}

Texture::Texture(int width, int height)
    : pixelSize_{static_cast<float>(width), static_cast<float>(height)},
      scale_(stage().getContentScale()) {}

void Texture::setPixels(std::vector<Color4> pixels) {
    pixels_ = std::move(pixels);
    opaque_ = true;
    // Opaque pixels are the same either way, so only the others need multiplying, and one of them
    // makes the texture not opaque.
    for (Color4& pixel : pixels_) {
        if (pixel.a != Opaque) {
            pixel = pixel.premultiplied();
            opaque_ = false;
        }
    }
}

unsigned Texture::bind() {
    if (object_.get() != 0) {
        glBindTexture(GL_TEXTURE_2D, object_.get());
    } else {
        upload();
    }
    // Set at each bind, because `setFilter` only stores the choice. Both branches above leave this
    // texture bound.
    const GLint filter = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return object_.get();
}

void Texture::upload() {
    const auto width = static_cast<int>(pixelSize_.width);
    const auto height = static_cast<int>(pixelSize_.height);
    if (pixels_.empty() && !file_.empty()) {
        Image* image = Image::createWithFile(file_);
        // The file may have changed since. An image of another size would not match `pixelSize_`,
        // from which the content size is derived.
        const bool unchanged = image && image->getWidth() == width && image->getHeight() == height;
        setPixels((unchanged ? image : Image::create(width, height))->takePixels());
    }
    glBindTexture(GL_TEXTURE_2D, object_.generate());
    // OpenGL ES 2 requires clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.empty() ? nullptr : pixels_.data());
    if (!file_.empty()) {
        // Assigning a new vector gives the memory back; `clear` would keep the capacity.
        pixels_ = std::vector<Color4>();
    }
}

} // namespace engine
