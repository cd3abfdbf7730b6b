/*
 * Runs actions on a node in fixed steps of a sixtieth of a second and checks the node, or a string
 * of marks, after an exact number of steps. The fixture's note action appends one letter, so the
 * string shows which actions ran and in what order. Counts such as 30 steps for half a second rest
 * on that step length.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::action;

class Actions : public EngineTest {
protected:
    TimedAction* note(char mark) {
        return call([this, mark] { notes += mark; });
    }

    Node* node = add(Node::create());
    std::string notes;
};

TEST_F(Actions, ChangesPassTheirMiddleAndEndOnTime) {
    const auto x = [this] { return node->getPosition().x; };
    const auto y = [this] { return node->getPosition().y; };
    const auto rotation = [this] { return node->getRotation(); };
    // The cases share one node and run in this order, each starting where the last one ended. The
    // reversed move goes from 100 back to 0, and rotateTo 10 starts at 350, so the short way
    // passes 360 and ends at 370.
    const struct {
        const char* name;
        Handle<TimedAction> action;
        std::function<float()> read;
        float middle;
        float end;
    } cases[] = {
        {"moveTo", moveTo(1, {100, 0}), x, 50, 100},
        {"reversed", moveBy(1, {100, 0})->reverse(), x, 50, 0},
        {"easeIn", easeIn(moveBy(1, {100, 0})), x, 29.29f, 100},
        {"reversed easeIn", easeIn(moveBy(1, {100, 0}))->reverse(), x, 29.29f, 0},
        {"cloned easeInOut", easeInOut(moveBy(1, {100, 0}))->clone(), x, 50, 100},
        {"jumpTo", jumpTo(1, {0, 10}, 30, 1), y, 35, 10},
        {"scaleTo", scaleTo(1, 3), [this] { return node->getScaleY(); }, 2, 3},
        {"rotateBy", rotateBy(1, 350), rotation, 175, 350},
        {"rotateTo the short way", rotateTo(1, 10), rotation, 360, 370},
        {"fadeTo", fadeTo(1, 55), [this] { return node->getOpacity(); }, 155, 55},
        {"tintTo", tintTo(1, {0, 55, 0}), [this] { return node->getColor().g; }, 155, 55},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        node->runAction(each.action);
        step(30);
        EXPECT_NEAR(each.read(), each.middle, 0.01);
        // That makes 59 steps of 60, so the action must still be running, and one more must end
        // it.
        step(29);
        EXPECT_TRUE(node->hasActions());
        step();
        EXPECT_NEAR(each.read(), each.end, 0.01);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, EveryStepOfAChainRunsOnceAndInOrder) {
    node->runAction(sequence({note('a'), note('b'), delay(0.1f),
                              parallel({note('c'), sequence({delay(0.1f), note('e')}), note('d')}),
                              note('f')}));
    EXPECT_EQ(notes, "");
    // A delay of 0.1 seconds takes six steps. Instant actions take none of their own, so c and d
    // come in the step that ends the delay, and e and f together six steps later.
    step(5);
    EXPECT_EQ(notes, "ab");
    step();
    EXPECT_EQ(notes, "abcd");
    step(6);
    EXPECT_EQ(notes, "abcdef");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, EndlessLapsDoNotDrift) {
    // A lap is one and a half steps. The time left over must pass to the next lap: rounding each
    // up to two steps would give 300 laps instead of 400.
    node->runAction(forever(sequence({delay(0.025f), note('x')})));
    stepSeconds(10);
    EXPECT_EQ(notes.size(), 400u);
}

TEST_F(Actions, MovesAddUp) {
    // Both moves run at once, so each must add its own change to the position and not set it
    // outright.
    node->runAction(moveBy(1, {10, 0}));
    node->runAction(moveBy(0.5f, {0, 20}));
    stepSeconds(1);
    EXPECT_LT(node->getPosition().distanceTo({10, 20}), 1e-3f);
}

TEST_F(Actions, AnInterruptedBlinkLeavesTheNodeVisible) {
    node->runAction(sequence({blink(1, 4), note('x')}), 5);
    step();
    EXPECT_FALSE(node->isVisible());
    // Stopping comes while the blink has the node hidden, so the stop itself must show it again.
    node->stopActionByTag(5);
    EXPECT_TRUE(node->isVisible());
    stepSeconds(2);
    EXPECT_EQ(notes, "");
}

TEST_F(Actions, AnActionMayStopOthersStartNewOnesAndRemoveNodes) {
    Node* other = add(Node::create());
    // Lets the step's temporary objects go before the count is taken.
    step();
    const auto before = Object::getLiveCount();
    // The call removes the other node and stops its own action while actions are being run.
    // Neither a nor b may run after it, and the new sequence waits for the next step. There it
    // removes the node it runs on and must still reach z.
    node->runAction(call([&] {
        other->removeFromParent();
        node->stopAllActions();
        node->runAction(sequence({targeted(node, removeSelf()), note('z')}));
    }));
    node->runAction(note('a'));
    other->runAction(note('b'));
    step();
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "z");
    // Both nodes are gone, and no action is left behind.
    EXPECT_EQ(Object::getLiveCount(), before - 2);
}

} // namespace
} // namespace test
