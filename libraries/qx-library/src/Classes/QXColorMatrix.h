#pragma once

#include "engine/core/Matrix.h"

/// Matrices that change a colour, applied to the column (r, g, b, 1).
namespace qx {

/// Turns about the grey axis, and keeps the luminance.
engine::Matrix createHueMatrix(float degrees);
/// 0 gives the luminance on all three channels, and 1 changes nothing.
engine::Matrix createSaturationMatrix(float saturation);
/// Adds to each channel.
engine::Matrix createBrightnessMatrix(float amount);
engine::Matrix createBrightnessMatrix(float red, float green, float blue);
/// Scales each channel about mid-grey.
engine::Matrix createContrastMatrix(float factor);
engine::Matrix createContrastMatrix(float red, float green, float blue);
/// Adds so much of the first and of the second channel to the third.
engine::Matrix createShearZMatrix(float x, float y);

void transformRGB(const engine::Matrix& matrix, float red, float green, float blue, float& outRed,
                  float& outGreen, float& outBlue);

} // namespace qx
