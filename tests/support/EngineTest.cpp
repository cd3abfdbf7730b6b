/*
 * Sets up the engine's shared state before each test and takes it down afterwards, so that tests
 * start alike.
 */
#include "support/EngineTest.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Url.h"
#include "engine/render/HeadlessView.h"

namespace test {

using namespace engine;
using namespace std::chrono;

EngineTest::EngineTest(Size frameSize) {
    stage().setView(std::make_unique<HeadlessView>(frameSize));
    files().setWritablePath(folder.getPath());
    files().addResourceRoot(folder.getPath());
    setUrlOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
    randomEngine().seed(1);
    // A fixed noon keeps results that depend on the date the same on each run.
    wallClock::set(sys_days(2025y / June / 15) + 12h);
    stage().replaceScene(Scene::create());
    step();
}

EngineTest::~EngineTest() {
    // Runs while the members still live, so errors logged here reach `log`.
    http().cancelAll();
    stage().clear();
    audio().end();
    // The opener holds a pointer to this test and must go with it.
    setUrlOpener({});
}

} // namespace test
