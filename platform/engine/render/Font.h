#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How much of each pixel a shape covers, the top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    Coverage() = default;
    Coverage(int width, int height)
        : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    /// Nothing is covered outside.
    std::uint8_t at(int x, int y) const { return contains(x, y) ? values[y * width + x] : 0; }
    /// Covers a pixel at least so much.
    void cover(int x, int y, std::uint8_t value) {
        if (contains(x, y) && value > values[y * width + x]) {
            values[y * width + x] = value;
        }
    }
};

/// A TrueType font file. Its measures are in ems, and so hold for every size.
class Font {
public:
    struct RenderedLine {
        Coverage coverage;
        /// The number of rows above the baseline.
        int ascent = 0;
    };

    /// Each file is read once and kept. On failure: one error line, and null.
    static Font* load(const std::string& file);

    ~Font();

    float getAscent() const;
    float getHeight() const;
    float measure(const std::string& line) const;

    RenderedLine render(const std::string& line, float pixelsPerEm);

private:
    struct Faces;

    explicit Font(std::string bytes);

    std::string bytes_;
    std::unique_ptr<Faces> faces_;
};

} // namespace engine
