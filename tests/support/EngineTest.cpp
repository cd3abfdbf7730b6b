#include "support/EngineTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace test {

using namespace engine;
using namespace std::chrono;

EngineTest::EngineTest() {
    randomEngine().seed(1);
    wallClock::set(sys_days(2025y / June / 15) + 12h);
    stage().replaceScene(Scene::create());
    step();
}

EngineTest::~EngineTest() {
    stage().clear();
}

} // namespace test
