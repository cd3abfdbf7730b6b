#include "engine/render/Font.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

/// Large enough for the library's whole-pixel measures to be exact for our purposes.
constexpr int MeasuringSize = 256;

// The library takes whole point sizes only. At an eighth of 72 dpi they are eighths of a pixel.
constexpr int SizeStepsPerPixel = 8;
constexpr unsigned FineDpi = 72 / SizeStepsPerPixel;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::string& bytes, int hinting) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Face face(TTF_OpenFontRW(source, SDL_TRUE, MeasuringSize), TTF_CloseFont);
    if (face) {
        TTF_SetFontHinting(face.get(), hinting);
    }
    return face;
}

} // namespace

struct Font::Faces {
    Face measuring;
    /// Hinted only vertically, so that a line is as wide as it was measured.
    Face rendering;
};

Font* Font::load(const std::string& file) {
    auto& fonts = immortal<std::map<std::string, std::unique_ptr<Font>>>();
    if (const auto known = fonts.find(file); known != fonts.end()) {
        return known->second.get();
    }
    auto bytes = files().read(file);
    if (!bytes) {
        return nullptr;
    }
    if (!TTF_WasInit()) {
        TTF_Init();
    }
    std::unique_ptr<Font> font(new Font(std::move(*bytes)));
    if (!font->faces_->measuring || !font->faces_->rendering) {
        log::error("Cannot read the font %s: %s", file, TTF_GetError());
        return nullptr;
    }
    return (fonts[file] = std::move(font)).get();
}

Font::Font(std::string bytes)
    : bytes_(std::move(bytes)), faces_(new Faces{openFace(bytes_, TTF_HINTING_NONE),
                                                 openFace(bytes_, TTF_HINTING_LIGHT_SUBPIXEL)}) {}

Font::~Font() = default;

float Font::getAscent() const {
    return static_cast<float>(TTF_FontAscent(faces_->measuring.get())) / MeasuringSize;
}

float Font::getHeight() const {
    return static_cast<float>(TTF_FontHeight(faces_->measuring.get())) / MeasuringSize;
}

float Font::measure(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(faces_->measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
}

Font::RenderedLine Font::render(const std::string& line, float pixelsPerEm) {
    TTF_Font* face = faces_->rendering.get();
    const auto size = static_cast<int>(std::lround(pixelsPerEm * SizeStepsPerPixel));
    if (pixelsPerEm < 1 || TTF_SetFontSizeDPI(face, size, FineDpi, FineDpi) != 0) {
        return {};
    }
    // The pixels of a shaded surface are indices from the background to the text: the coverage.
    const Surface surface(
        TTF_RenderUTF8_Shaded(face, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) {
        return {};
    }
    // Stacked accents can make a line taller than its font.
    RenderedLine rendered{{surface->w, surface->h},
                          TTF_FontAscent(face) + surface->h - TTF_FontHeight(face)};
    for (int row = 0; row < surface->h; ++row) {
        std::ranges::copy(rowOf<std::uint8_t>(*surface, row),
                          rendered.coverage.values.begin() + row * surface->w);
    }
    return rendered;
}

} // namespace engine
