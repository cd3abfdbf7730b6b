#pragma once

#include "engine/scene/Stage.h"
#include "support/Driver.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/SoundCapture.h"

#include <gmock/gmock.h>

namespace test {

/// Sizes of the view, in pixels.
inline constexpr engine::Size NormalFrame{640, 960};
inline constexpr engine::Size TallFrame{640, 1136};

/// The base of every test: the real engine without a display, an empty running scene, a seeded
/// random engine and a wall clock that moves only with the steps. The test's own folder is both the
/// writable path and the first resource root.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::Size frameSize = NormalFrame);
    ~EngineTest() override;

    /// Adds a node to the running scene.
    template <class T>
    T* add(T* node, int zOrder = 0) {
        engine::stage().getRunningScene()->addChild(node, zOrder);
        return node;
    }

    LogCapture log;
    TemporaryFolder folder;
    SoundCapture sounds;
    /// What would have gone to the browser.
    std::vector<std::string> openedUrls;
};

/// Matches the assertion line of a function.
inline auto AssertionIn(const std::string& function) {
    return testing::HasSubstr(" function:" + function + " line:");
}

} // namespace test
