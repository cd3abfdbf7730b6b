/*
 * Draws the stage, reads the pixels back and compares colours. The last frame is kept for all
 * callers, so that many points can be checked after one drawing.
 */
#include "support/Pictures.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "support/Driver.h"
#include "support/Folders.h"

namespace test {

using namespace engine;

namespace {

// Stays until the next drawFrame(). After the stage has changed, a test must draw again or
// pixelAt() will see the old picture.
Handle<Image> lastFrame;

MATCHER_P2(IsColorWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b), std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

const Image& drawFrame() {
    stage().draw();
    lastFrame = renderer().readPixels();
    if (!lastFrame) {
        throw std::runtime_error("There is no GL context to draw with");
    }
    return *lastFrame;
}

Color4 pixelAt(Vec2 point) {
    const Image& frame = lastFrame ? *lastFrame : drawFrame();
    const float density = static_cast<float>(frame.getWidth()) / stage().getWindowSize().width;
    const int column = static_cast<int>(point.x * density);
    // Points count upwards and image rows downwards: in a frame 960 high at density 1, y = 0 is
    // row 959. A y of 960 gives row -1, which is clamped to 0.
    const int row = frame.getHeight() - 1 - static_cast<int>(point.y * density);
    return frame.at(std::clamp(column, 0, frame.getWidth() - 1),
                    std::clamp(row, 0, frame.getHeight() - 1));
}

void saveScreenshot(const std::string& name) {
    drawFrame().savePng(sourceFolder() / "build" / "screenshots" / (name + ".png"));
}

testing::Matcher<Color4> IsColor(Color4 expected, int tolerance) {
    return IsColorWithin(expected, tolerance);
}

} // namespace test
