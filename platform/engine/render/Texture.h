#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture to draw with. It goes to the graphics card when it is first drawn, at the latest, and
/// again after the context was lost.
class Texture : public Object {
public:
    enum class Filter { Linear, Nearest };

    /// Copies the image; null for null.
    static Texture* create(const Image* image);
    /// Keeps no pixels in memory once it is on the card. On failure: one error line, and null.
    static Texture* createWithFile(const std::string& file);

    /// A texture without pixels of its own, to be drawn into.
    Texture(int width, int height);

    Size getPixelSize() const { return pixelSize_; }
    /// How many of its pixels make one point: the content scale at its creation.
    float getScale() const { return scale_; }
    /// In points.
    Size getContentSize() const { return pixelSize_ / scale_; }
    /// The file that it was loaded from, as it was asked for; empty for any other texture.
    const std::string& getFile() const { return file_; }
    bool isOpaque() const { return opaque_; }

    /// Linear unless told otherwise.
    void setFilter(Filter filter) { filter_ = filter; }

    /// For the renderer: makes this the current texture, and gives its GL name.
    unsigned bind();

private:
    void setPixels(std::vector<Color4> pixels);
    void upload();

    Size pixelSize_;
    float scale_;
    std::string file_;
    /// Premultiplied.
    std::vector<Color4> pixels_;
    bool opaque_ = false;
    Filter filter_ = Filter::Linear;
    GlObject object_{GlObject::Kind::Texture};
};

} // namespace engine
