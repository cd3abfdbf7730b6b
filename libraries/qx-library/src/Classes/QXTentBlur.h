#pragma once

#include "engine/render/Image.h"

#include <span>

namespace qx::image {

/// The widest blur that the fixed-point weights can do. A larger radius counts as this one.
inline constexpr unsigned MaxBlurRadius = 200;

/// Blurs the rows and then the columns, so many times each, with weights that fall off evenly to
/// the pixel `radius` away. The picture becomes opaque.
void tentBlur1D(engine::Image* image, unsigned radius, unsigned passes);

/// Writes the rows of a picture of this size as the columns of another.
void transpose(std::span<const engine::Color4> source, std::span<engine::Color4> destination,
               int width, int height);

} // namespace qx::image
