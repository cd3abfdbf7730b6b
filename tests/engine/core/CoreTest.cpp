/*
 * Covers the basics that the rest of the engine builds on: object lifetime, assertions,
 * rectangles, value conversion and the wall clock. Time and the release of unheld objects both
 * move on with step, so the tests check right before and right after a step.
 */
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Value.h"
#include "support/EngineTest.h"

#include <climits>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

using Core = EngineTest;

TEST_F(Core, AnObjectLivesToTheEndOfTheStepUnlessAHandleHoldsIt) {
    const auto before = Object::getLiveCount();
    Node::create();
    // The handle keeps this node through the step, while the unheld one goes. Clearing the handle
    // frees it at once, without another step.
    Handle<Node> kept = Node::create();
    EXPECT_EQ(Object::getLiveCount(), before + 2);
    step();
    EXPECT_EQ(Object::getLiveCount(), before + 1);
    kept = nullptr;
    EXPECT_EQ(Object::getLiveCount(), before);
}

TEST_F(Core, AFailedAssertionNamesItsPlaceAndExecutionGoesOn) {
    EXPECT_TRUE(ENGINE_ASSERT(1 + 1 == 2));
    // Must stay directly above the failing assertion, whose line it works out.
    const int line = __LINE__ + 1;
    EXPECT_FALSE(ENGINE_ASSERT(1 + 1 == 3));
    EXPECT_THAT(log.takeErrors(), ElementsAre("tests/engine/core/CoreTest function:TestBody line:" +
                                              std::to_string(line)));
}

TEST_F(Core, RectanglesThatTouchIntersect) {
    const Rect floor(0, 0, 20, 20);
    // The floor's upper edge is at 20, so a rectangle that starts at 20 touches it, and one at
    // 20.001 does not.
    EXPECT_TRUE(floor.intersects({5, 20, 10, 30}));
    EXPECT_TRUE(floor.intersects({20, 20, 10, 30}));
    EXPECT_FALSE(floor.intersects({5, 20.001f, 10, 30}));
}

TEST_F(Core, ValuesConvertSafely) {
    // Numbers lose their fraction towards zero, so -2.75 gives -2. Text that is no number gives 0,
    // and 1e99 stops at INT_MAX.
    const struct {
        Value value;
        int whole;
        bool flag;
        const char* text;
    } cases[] = {
        {{}, 0, false, ""},
        {true, 1, true, "true"},
        {-2.75, -2, true, "-2.75"},
        {"12.5", 12, true, "12.5"},
        {"true", 0, true, "true"},
        {"nan", 0, false, "nan"},
        {"1e99", INT_MAX, true, "1e99"},
        {ValueList{1, 2}, 0, false, ""},
    };
    for (const auto& [value, whole, flag, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(value.asInt(), whole);
        EXPECT_EQ(value.asBool(), flag);
        EXPECT_EQ(value.asString(), text);
    }
}

TEST_F(Core, ASetClockMovesWithTheSteps) {
    using namespace std::chrono_literals;
    wallClock::set(wallClock::TimePoint(1000s));
    // After 119 of 120 steps 1.98 seconds have passed, and the part of a second is dropped.
    step(119);
    EXPECT_EQ(wallClock::secondsSinceEpoch(), 1001s);
    step();
    EXPECT_EQ(wallClock::secondsSinceEpoch(), 1002s);
}

} // namespace
} // namespace test
