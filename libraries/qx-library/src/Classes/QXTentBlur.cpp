#include "QXTentBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qx::image {
namespace {

using engine::Color4;

constexpr int FractionBits = 24;
constexpr std::int64_t One = std::int64_t{1} << FractionBits;
/// Small enough for the rows read and the rows written to stay in the cache together.
constexpr int BlockSide = 16;

/// Calls `emit(x, sum)` with the tent-weighted sum of `value` around each place of a row. From one
/// place to the next, the values ahead each gain a weight and those behind each lose one.
template <class Value, class Emit>
void slideTent(int length, int radius, Value value, Emit emit) {
    const auto at = [&](int x) -> std::int64_t { return x >= 0 && x < length ? value(x) : 0; };
    std::int64_t sum = 0;
    std::int64_t ahead = 0;
    std::int64_t behind = 0;
    for (int x = -radius; x < length; ++x) {
        ahead += at(x + radius) - at(x - 1);
        behind += at(x - 1) - at(x - radius - 2);
        sum += ahead - behind;
        if (x >= 0) {
            emit(x, sum);
        }
    }
}

void blurRows(std::span<Color4> pixels, int width, int radius, unsigned passes) {
    // Near the ends a part of the tent lies outside the row, and the rest must weigh more.
    std::vector<std::int64_t> scales(width);
    slideTent(
        width, radius, [](int) { return 1; },
        [&](int x, std::int64_t weight) { scales[x] = (One + weight / 2) / weight; });

    std::vector<Color4> before(width);
    for (auto row = pixels.begin(); row != pixels.end(); row += width) {
        for (unsigned pass = 0; pass < passes; ++pass) {
            std::copy_n(row, width, before.begin());
            for (const auto channel : {&Color4::r, &Color4::g, &Color4::b}) {
                slideTent(
                    width, radius, [&](int x) { return before[x].*channel; },
                    [&](int x, std::int64_t sum) {
                        row[x].*channel =
                            static_cast<std::uint8_t>((sum * scales[x] + One / 2) >> FractionBits);
                    });
            }
        }
    }
}

struct Transposition {
    std::span<const Color4> source;
    std::span<Color4> destination;
    int width;
    int height;

    void copyBlock(int left, int top, int columns, int rows) const {
        if (columns > BlockSide && columns >= rows) {
            copyBlock(left, top, columns / 2, rows);
            copyBlock(left + columns / 2, top, columns - columns / 2, rows);
        } else if (rows > BlockSide) {
            copyBlock(left, top, columns, rows / 2);
            copyBlock(left, top + rows / 2, columns, rows - rows / 2);
        } else {
            for (int y = top; y < top + rows; ++y) {
                for (int x = left; x < left + columns; ++x) {
                    destination[x * height + y] = source[y * width + x];
                }
            }
        }
    }
};

} // namespace

void transpose(std::span<const Color4> source, std::span<Color4> destination, int width,
               int height) {
    Transposition{source, destination, width, height}.copyBlock(0, 0, width, height);
}

void tentBlur1D(engine::Image* image, unsigned radius, unsigned passes) {
    const int reach = static_cast<int>(std::min(radius, MaxBlurRadius));
    const int width = image->getWidth();
    const int height = image->getHeight();
    const std::span<Color4> pixels = image->getPixels();
    std::vector<Color4> columns(pixels.size());

    blurRows(pixels, width, reach, passes);
    transpose(pixels, columns, width, height);
    blurRows(columns, height, reach, passes);
    transpose(columns, pixels, height, width);
    for (Color4& pixel : pixels) {
        pixel.a = engine::Opaque;
    }
}

} // namespace qx::image
