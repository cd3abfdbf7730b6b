/*
 * Generates the shader source for one direction of a Gaussian blur. createKernel() turns radius
 * and sigma into a centre weight and a list of taps; the vertex shader makes texture coordinates
 * of the tap offsets, and the fragment shader adds up the reads by weight. Both compute the kernel
 * afresh, so they must be given equal arguments, or their varyings and weights no longer match.
 * Programs are kept in ShaderManager under a name made from the parameters.
 */
#include "QXBlurProgram.h"

#include "QXShaderManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Format.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace qx {
namespace {

using engine::format;

struct Tap {
    // Distance from the centre in pixels of the texture, fractional when one read covers two
    // pixels.
    float offset;
    float weight;
};

struct Kernel {
    float centerWeight;
    /// From the farthest on the negative side to the farthest on the positive, without the centre.
    std::vector<Tap> taps;
};

// Merging takes the pixels of a side in pairs. With an odd radius the last one would have no
// partner, and createKernel() would read weights[i + 1] past the end.
bool mergesTaps(std::size_t radius, bool linearSampling) {
    return linearSampling && radius % 2 == 0;
}

/// From the centre outwards. Both sides together add up to one, so the bell curve's own factor
/// cancels.
std::vector<float> createWeights(std::size_t radius, float sigma) {
    std::vector<float> weights{1};
    for (std::size_t i = 1; i <= radius; ++i) {
        const float deviations = static_cast<float>(i) / sigma;
        weights.push_back(std::exp(-0.5f * deviations * deviations));
    }
    // The centre occurs once and the other weights on both sides, so one centre is taken off after
    // doubling. With radius 1 and sigma 1, the raw weights 1 and 0.6065 total 2.2131, which gives
    // 0.4519 and 0.2741.
    const float total = 2 * std::accumulate(weights.begin(), weights.end(), 0.0f) - weights[0];
    for (float& weight : weights) {
        weight /= total;
    }
    return weights;
}

Kernel createKernel(std::size_t radius, bool linearSampling, float sigma) {
    const std::vector<float> weights = createWeights(radius, sigma);
    const bool merges = mergesTaps(radius, linearSampling);
    Kernel kernel{weights[0], {}};
    for (std::size_t i = 1; i <= radius; i += merges ? 2 : 1) {
        Tap tap{static_cast<float>(i), weights[i]};
        // A linear read between two pixels returns a mix of them, so one read at the right
        // fraction serves both weights: 0.2 at 1 and 0.1 at 2 become 0.3 at 1.3333. The test on
        // the farther weight avoids dividing zero by zero when a small sigma makes both underflow.
        if (merges && weights[i + 1] > 0) {
            tap.weight += weights[i + 1];
            tap.offset += weights[i + 1] / tap.weight;
        }
        kernel.taps.insert(kernel.taps.begin(), {-tap.offset, tap.weight});
        kernel.taps.push_back(tap);
    }
    return kernel;
}

std::string declareVaryings(const Kernel& kernel) {
    std::string source = "varying lowp vec4 v_color;\n"
                         "varying mediump vec2 v_texCoord;\n";
    // An array of no elements would not compile.
    if (!kernel.taps.empty()) {
        source += format("varying mediump vec2 v_blurTexCoords[%zu];\n", kernel.taps.size());
    }
    return source;
}

engine::Program* createBlurProgram(bool vertical, std::size_t size, std::size_t radius,
                                   bool linearSampling, float sigma) {
    const std::string name =
        format(vertical ? "qx_vertical_blur_%zu_%zu_%d_%.6f" : "qx_horizontal_blur_%zu_%zu_%d_%.6f",
               size, radius, static_cast<int>(linearSampling), sigma);
    ShaderManager* shaders = ShaderManager::getInstance();
    if (!shaders->isAdded(name)) {
        shaders->addShader(name,
                           createBlurVertexShader(vertical, size, radius, linearSampling, sigma),
                           createBlurFragmentShader(radius, linearSampling, sigma));
    }
    return shaders->getProgram(name);
}

} // namespace

engine::Program* createHorizontalBlurProgram(std::size_t width, std::size_t radius,
                                             bool linearSampling, float sigma) {
    return createBlurProgram(false, width, radius, linearSampling, sigma);
}

engine::Program* createVerticalBlurProgram(std::size_t height, std::size_t radius,
                                           bool linearSampling, float sigma) {
    return createBlurProgram(true, height, radius, linearSampling, sigma);
}

std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t radius,
                                   bool linearSampling, float sigma) {
    const Kernel kernel = createKernel(radius, linearSampling, sigma);
    // Pairs halve the reads: radius 4 gives two taps on a side and four in all, where unmerged
    // taps would number eight.
    ENGINE_ASSERT(!mergesTaps(radius, linearSampling) || kernel.taps.size() == radius);

    std::string source = "attribute vec4 a_position;\n"
                         "attribute vec2 a_texCoord;\n"
                         "attribute vec4 a_color;\n"
                         "uniform mat4 u_projection;\n";
    source += declareVaryings(kernel);
    source += "void main() {\n"
              "    gl_Position = u_projection * a_position;\n"
              "    v_color = a_color;\n"
              "    v_texCoord = a_texCoord;\n";
    for (std::size_t i = 0; i < kernel.taps.size(); ++i) {
        // Texture coordinates run from 0 to 1, so the pixel offset is divided by the size, which
        // must not be zero. The ".0" makes the divisor a float, since GLSL ES does not convert
        // integers by itself.
        const std::string offset = format("%13.10f / %zu.0", kernel.taps[i].offset, size);
        source += format("    v_blurTexCoords[%zu] = a_texCoord + vec2(%s, %s);\n", i,
                         vertical ? "0.0" : offset, vertical ? offset : "0.0");
    }
    return source + "}\n";
}

std::string createBlurFragmentShader(std::size_t radius, bool linearSampling, float sigma) {
    const Kernel kernel = createKernel(radius, linearSampling, sigma);
    std::string source = "precision mediump float;\n"
                         "uniform sampler2D u_texture;\n";
    source += declareVaryings(kernel);
    source += "void main() {\n"
              "    vec4 sum = vec4(0.0);\n";

    const auto addTexel = [&](const std::string& coordinate, float weight) {
        source += format("    sum += texture2D(u_texture, %s) * %.10f;\n", coordinate, weight);
    };
    const auto addTaps = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            addTexel(format("v_blurTexCoords[%zu]", i), kernel.taps[i].weight);
        }
    };
    // The taps run from the negative side to the positive, so the centre is read between the two
    // halves. With radius 0 it is the sole read, at weight 1.
    const std::size_t perSide = kernel.taps.size() / 2;
    addTaps(0, perSide);
    addTexel("v_texCoord", kernel.centerWeight);
    addTaps(perSide, 2 * perSide);
    return source + "    gl_FragColor = sum * v_color;\n}\n";
}

} // namespace qx
