#pragma once

#include <SDL_surface.h>

#include <memory>
#include <span>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns the pixels that SDL's decoders and its font library hand back. For the engine's sources.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

template <class Pixel>
std::span<const Pixel> rowOf(const SDL_Surface& surface, int row) {
    const void* start = static_cast<const char*>(surface.pixels) + row * surface.pitch;
    return {static_cast<const Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

} // namespace engine
