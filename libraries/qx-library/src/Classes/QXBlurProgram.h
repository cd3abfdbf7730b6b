#pragma once

#include "engine/render/Program.h"

#include <string>

/// The two passes of a Gaussian blur. Sizes and radii are in pixels of the texture. With linear
/// sampling and an even radius, each read of the texture serves for two pixels.
namespace qx {

engine::Program* createHorizontalBlurProgram(std::size_t width, std::size_t radius,
                                             bool linearSampling, float sigma);
engine::Program* createVerticalBlurProgram(std::size_t height, std::size_t radius,
                                           bool linearSampling, float sigma);

std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t radius,
                                   bool linearSampling, float sigma);
std::string createBlurFragmentShader(std::size_t radius, bool linearSampling, float sigma);

} // namespace qx
