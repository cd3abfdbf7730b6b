#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: RGBA with straight alpha, the top row first.
class Image : public Object {
public:
    enum class Alpha { Keep, Drop };

    /// The longest side, in pixels, of a picture that is decoded.
    static constexpr int MaxSide = 4096;

    /// A transparent picture.
    static Image* create(int width, int height);
    /// Reads a PNG or JPEG file through the search paths. On failure: one error line, and null.
    static Image* createWithFile(const std::string& file);
    /// Decodes the bytes of a PNG or JPEG file. They may come from anywhere, so a failure is only
    /// a warning, and null.
    static Image* createWithData(std::string_view bytes);

    Image(int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    std::span<Color4> getPixels() { return pixels_; }
    std::span<const Color4> getPixels() const { return pixels_; }
    Color4& at(int column, int row) { return pixels_[row * width_ + column]; }
    Color4 at(int column, int row) const { return pixels_[row * width_ + column]; }
    /// Hands the pixels over without a copy, and leaves an empty picture.
    std::vector<Color4> takePixels();

    /// On failure: one error line, and false.
    bool savePng(const std::filesystem::path& path, Alpha alpha = Alpha::Keep) const;

private:
    int width_;
    int height_;
    std::vector<Color4> pixels_;
};

} // namespace engine
