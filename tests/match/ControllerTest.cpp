/*
 * Feeds simulated touches and keys to a Controller and checks the side, the destination and the
 * callbacks that result. The fixture counts jumps and attacks and condenses the steering into a
 * short text such as "left 90". One test covers pairs of taps, one the finger that steers, and one
 * the keys and the disabled state.
 */
#include "common/Controller.h"

#include "engine/core/Format.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using engine::Key;
using engine::TouchPhase;

class ControllerTest : public EngineTest {
protected:
    ControllerTest() {
        controller.initialize();
        controller.setJumpCallback([this] { ++jumps; });
        controller.setAttackCallback([this] { ++attacks; });
    }

    std::string getSteering() const {
        const char* swipe =
            controller.isSwipingLeft() ? "left" : (controller.isSwipingRight() ? "right" : "stay");
        return engine::format("%s %g", swipe, controller.getDestinationPosition());
    }

    vorlisk::Controller controller;
    int jumps = 0;
    int attacks = 0;
};

TEST_F(ControllerTest, OnlyAQuickNearPairOfTapsAttacks) {
    const struct {
        const char* name;
        std::function<void()> gesture;
        int attacks;
    } cases[] = {
        {"near",
         [] {
             // A distance of 29 still makes a pair, while the 30 of the far case is too much.
             tapAt({100, 100}), tapAt({129, 100});
         },
         1},
        {"a third tap starts a new pair",
         [] {
             // The second tap completes the pair and uses it up. If it also opened the next one,
             // the count would be 2.
             tapAt({9, 9}), tapAt({9, 9}), tapAt({9, 9});
         },
         1},
        {"far",
         [] {
             tapAt({100, 100}), tapAt({130, 100});
         },
         0},
        {"slow",
         [] {
             tapAt({100, 100}), stepSeconds(0.3f), tapAt({100, 100});
         },
         0},
        {"after a slide",
         [] {
             // The lift at the end of a slide must not count as the first tap of a pair, although
             // the tap follows at the same place.
             drag({100, 100}, {131, 100}, 2), tapAt({131, 100});
         },
         0},
    };
    for (const auto& each : cases) {
        // The pause keeps the last tap of one case from pairing with the first tap of the next.
        stepSeconds(1);
        attacks = 0;
        each.gesture();
        EXPECT_EQ(attacks, each.attacks) << each.name;
    }
}

TEST_F(ControllerTest, TheFirstFingerThatMovesSteersAndJumpsUntilItLifts) {
    touch(TouchPhase::Began, {100, 100});
    EXPECT_EQ(getSteering(), "stay 0");
    touch(TouchPhase::Moved, {90, 104});
    EXPECT_EQ(getSteering(), "left 90");
    // Half a unit to the right is too little to turn the direction, but the destination follows
    // the finger.
    touch(TouchPhase::Moved, {90.5f, 104});
    EXPECT_EQ(getSteering(), "left 90.5");
    EXPECT_EQ(jumps, 0);

    // The second finger moves far enough to steer and jump, but the first one has control, and
    // lifting the second must not end that.
    touch(TouchPhase::Began, {250, 100}, 1);
    touch(TouchPhase::Moved, {280, 150}, 1);
    touch(TouchPhase::Ended, {280, 150}, 1);
    EXPECT_EQ(getSteering(), "left 90.5");
    EXPECT_EQ(jumps, 0);

    touch(TouchPhase::Moved, {92, 109});
    // The first rise, from 100 to 104, caused no jump. The rises of 5 and 11 here bring the count
    // to two.
    touch(TouchPhase::Moved, {92, 120});
    EXPECT_EQ(getSteering(), "right 92");
    EXPECT_EQ(jumps, 2);
    touch(TouchPhase::Cancelled, {92, 120});
    EXPECT_EQ(getSteering(), "stay 0");
}

TEST_F(ControllerTest, KeysCommandOnlyWhileItIsEnabled) {
    pressKey(Key::Left);
    EXPECT_EQ(getSteering(), "left 0");
    pressKey(Key::Right);
    hitKey(Key::Up);
    hitKey(Key::A);
    EXPECT_EQ(getSteering(), "right 320");
    // Right is still held, but releasing Left ends the steering all the same. The destination
    // stays at 320 until the reset.
    releaseKey(Key::Left);
    EXPECT_EQ(getSteering(), "stay 320");

    controller.setEnabled(false);
    controller.reset();
    pressKey(Key::Left);
    hitKey(Key::Up);
    drag({0, 0}, {200, 200});
    EXPECT_EQ(getSteering(), "stay 0");
    // Both counts stem from the hits made before the controller was disabled.
    EXPECT_EQ(std::pair(jumps, attacks), std::pair(1, 1));
}

} // namespace
} // namespace test
