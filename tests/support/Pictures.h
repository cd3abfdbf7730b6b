#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <gmock/gmock.h>

/// Looks at what the real renderer draws.
namespace test {

/// Draws the stage as it is, without a step, and reads the view back.
const engine::Image& drawFrame();

/// The colour at a point of the window, in the frame that was drawn last.
engine::Color4 pixelAt(engine::Vec2 point);

/// Draws a frame and saves it as build/screenshots/NAME.png.
void saveScreenshot(const std::string& name);

/// Matches a colour whose channels are each within the tolerance.
testing::Matcher<engine::Color4> IsColor(engine::Color4 expected, int tolerance = 2);

} // namespace test
