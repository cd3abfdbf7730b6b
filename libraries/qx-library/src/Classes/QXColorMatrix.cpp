/*
 * Builds matrices that change the hue, saturation, brightness or contrast of a colour, and applies
 * a matrix to three channels. Colours are columns, so in a product the right-hand matrix acts
 * first. Mid-grey is 0.5 on a channel, and results are not clamped here, so they may leave the
 * range from 0 to 1.
 */
#include "QXColorMatrix.h"

namespace qx {
namespace {

using engine::Matrix;
using engine::Vec3;

constexpr Vec3 Luminance{0.3086f, 0.6094f, 0.082f};

constexpr Vec3 XAxis{1, 0, 0};
constexpr Vec3 YAxis{0, 1, 0};
constexpr Vec3 ZAxis{0, 0, 1};
constexpr float RadiansPerDegree = 0.017453292f;
/// These two turns, in this order, lay the grey axis along z.
constexpr float GreyTurnAboutX = 0.7853982f;
constexpr float GreyTurnAboutY = -0.6154797f;

} // namespace

Matrix createHueMatrix(float degrees) {
    const Matrix greyToZ =
        Matrix::rotation(YAxis, GreyTurnAboutY) * Matrix::rotation(XAxis, GreyTurnAboutX);
    const Matrix zToGrey =
        Matrix::rotation(XAxis, -GreyTurnAboutX) * Matrix::rotation(YAxis, -GreyTurnAboutY);

    // The shear levels the planes of equal luminance, so that the turn stays within them.
    const Vec3 normal = greyToZ.apply(Luminance);
    // Adding these shares of x and y to z makes z proportional to the luminance, and a turn about
    // z leaves z as it is.
    const float shearX = normal.x / normal.z;
    const float shearY = normal.y / normal.z;
    return zToGrey * createShearZMatrix(-shearX, -shearY) *
           Matrix::rotation(ZAxis, degrees * RadiansPerDegree) *
           createShearZMatrix(shearX, shearY) * greyToZ;
}

Matrix createSaturationMatrix(float saturation) {
    const float s = saturation;
    const float r = (1 - s) * Luminance.x;
    const float g = (1 - s) * Luminance.y;
    const float b = (1 - s) * Luminance.z;
    // The values go in column by column. At saturation 0.5 pure red becomes (0.6543, 0.1543,
    // 0.1543), while greys stay as they are because the luminance weights add up to 1.
    return {{r + s, r, r, 0, g, g + s, g, 0, b, b, b + s, 0, 0, 0, 0, 1}};
}

Matrix createBrightnessMatrix(float amount) {
    return createBrightnessMatrix(amount, amount, amount);
}

Matrix createBrightnessMatrix(float red, float green, float blue) {
    return Matrix::translation({red, green, blue});
}

Matrix createContrastMatrix(float factor) {
    return createContrastMatrix(factor, factor, factor);
}

Matrix createContrastMatrix(float red, float green, float blue) {
    // The shift after the scaling keeps 0.5 in place: with factor 2, 0.75 becomes 1.5 - 0.5 = 1,
    // and 0.5 becomes 1 - 0.5 = 0.5.
    return Matrix::translation({(1 - red) / 2, (1 - green) / 2, (1 - blue) / 2}) *
           Matrix::scaling({red, green, blue});
}

Matrix createShearZMatrix(float x, float y) {
    Matrix shear;
    // Elements lie column by column, so 2 and 6 are the third row's entries for the first and
    // second channel.
    shear.m[2] = x;
    shear.m[6] = y;
    return shear;
}

void transformRGB(const Matrix& matrix, float red, float green, float blue, float& outRed,
                  float& outGreen, float& outBlue) {
    // The inputs are taken by value, so the outputs may be the same variables as the inputs.
    const Vec3 color = matrix.apply({red, green, blue});
    outRed = color.x;
    outGreen = color.y;
    outBlue = color.z;
}

} // namespace qx
