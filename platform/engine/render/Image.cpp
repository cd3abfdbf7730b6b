/*
 * Decodes PNG and JPEG bytes into packed RGBA pixels, and saves such pixels as PNG. Decoding first
 * reads the size from the file's header and refuses a large picture before SDL_image allocates
 * anything for it. The decoder reports a fault as text, and its two callers choose how loudly to
 * log it.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct Header {
    const char* type;
    std::uint32_t width;
    std::uint32_t height;
};

// Bytes past the end are left out and not read, so a cut-off field gives a smaller number, or 0
// when nothing is left. The bytes 01 02 give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

// The signature takes 8 bytes, and the first chunk's length and type 4 each. The width is
// therefore at 16 and the height at 20, which needs 24 bytes.
std::optional<Header> readPngHeader(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < 24 ||
        bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return Header{"PNG", bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the start of the frame. Anything unusual on the way is refused, or the
/// decoder might find another frame than the one whose size was checked.
std::optional<Header> readJpegHeader(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) {
        return std::nullopt;
    }
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // 0xc4 and 0xcc lie within the range of the frame markers below, so the tables must be
        // told apart first.
        const bool isTable = marker == 0xc4 || marker == 0xcc || marker == 0xdb || marker == 0xdd;
        if (marker == 0xff) {
            ++at;
        } else if (isTable || marker >= 0xe0) {
            // A segment's length counts its own two bytes but not the marker's. A segment at 2
            // with length 16 is followed by one at 20.
            at += 2 + bigEndian(bytes, at + 2, 2);
        } else if (marker >= 0xc0 && marker <= 0xcf) {
            // After the marker come two bytes of length and one of precision, then the height
            // before the width.
            return Header{"JPG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        } else {
            break;
        }
    }
    return std::nullopt;
}

Image* decode(std::string_view bytes, std::string& fault) {
    const auto header = bytes.starts_with('\xff') ? readJpegHeader(bytes) : readPngHeader(bytes);
    if (!header) {
        fault = "it is neither a PNG nor a JPEG picture";
        return nullptr;
    }
    if (std::max(header->width, header->height) > Image::MaxSide) {
        fault = format("%u x %u pixels is more than %d a side", header->width, header->height,
                       Image::MaxSide);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadTyped_RW(source, SDL_TRUE, header->type));
    // SDL_ConvertPixels is given only a pixel format, without the palette or colour key, so these
    // must be resolved while there is still a surface.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        fault = SDL_GetError();
        return nullptr;
    }
    Image* image = Image::create(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, image->getPixels().data(),
                          surface->w * static_cast<int>(sizeof(Color4))) != 0) {
        fault = SDL_GetError();
        return nullptr;
    }
    return image;
}

} // namespace

// Negative sides become 0. The pixels are sized from the two members, which must stay declared
// before them.
Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

Image* Image::create(int width, int height) {
    return make<Image>(width, height);
}

// The sides are zeroed too, so that they keep matching the number of pixels.
std::vector<Color4> Image::takePixels() {
    width_ = 0;
    height_ = 0;
    return std::exchange(pixels_, {});
}

Image* Image::createWithFile(const std::string& file) {
    const auto bytes = files().read(file);
    std::string fault;
    Image* image = bytes ? decode(*bytes, fault) : nullptr;
    // Only a decoding fault is logged here; a file that gave no bytes just returns null.
    if (bytes && !image) {
        log::error("Cannot read the picture %s: %s", file, fault);
    }
    return image;
}

Image* Image::createWithData(std::string_view bytes) {
    std::string fault;
    Image* image = decode(bytes, fault);
    if (!image) {
        log::warning("Cannot read a picture of %d bytes: %s", bytes.size(), fault);
    }
    return image;
}

bool Image::savePng(const std::filesystem::path& path, Alpha alpha) const {
    // A directory that cannot be made shows up as a failure to save, so its own error is not
    // needed.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The surface only borrows the pixels, and saving only reads them.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color4*>(pixels_.data()), width_, height_, 32,
        width_ * static_cast<int>(sizeof(Color4)), SDL_PIXELFORMAT_RGBA32));
    if (surface && alpha == Alpha::Drop) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        log::error("Cannot save the picture %s: %s", path.string(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
