/*
 * Exercises the chained action builders, the parent-relative moves, the subtree helpers and the
 * back-button component on a live stage. The tests act on one node, let time pass in fixed steps
 * where actions need it, and read the outcome from the node or from a string that callbacks
 * extend, so that the string records order as well as count. Expected positions follow from a
 * parent 320 points wide and 480 high.
 */
#include "QXBackButtonComponent.h"
#include "QXGrowableActions.h"
#include "QXNodeUtils.h"
#include "QXRelativeMove.h"
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;

class ActionsAndNodesTest : public EngineTest {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { notes += letter; };
    }

    static Node* addNamed(Node* parent, const char* name) {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child);
        return child;
    }

    Node* node = add(Node::create());
    std::string notes;
};

TEST_F(ActionsAndNodesTest, ASequenceOfAnyLengthRunsItsStepsOnceAndInOrder) {
    // A sequence without steps has to finish too: were it to stay on the node, the later
    // hasActions check would fail.
    node->runAction(qx::Sequence::create());
    node->runAction(qx::Sequence::create()->then(note('a')));
    step();
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(node->hasActions());

    auto* sequence = qx::Sequence::create()->then(note('b'))->delay(0.5f)->then(note('c'));
    // The chain extends the object that the variable already points to, so sequence itself then
    // reports 0.5 + 0.25 = 0.75 seconds.
    node->runAction(sequence->delay(0.25f)->then(note('d')));
    EXPECT_EQ(sequence->getDuration(), 0.75f);
    // At 60 steps a second the first delay takes 30 steps, so 29 stop just short of 'c'. Another
    // 16 make 45 steps, or 0.75 seconds, and let both 'c' and 'd' through.
    step(29);
    EXPECT_EQ(notes, "ab");
    step(16);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(ActionsAndNodesTest, ASpawnStartsEverythingAtOnceAndLastsAsLongAsTheLongest) {
    auto* spawn = qx::Spawn::create()->delay(1)->with(note('a'))->delay(0.2f)->with(note('b'));
    node->runAction(spawn);
    // The delays overlap, so the longer one counts and not the sum of 1.2.
    EXPECT_EQ(spawn->getDuration(), 1);
    step();
    EXPECT_EQ(notes, "ab");
}

TEST_F(ActionsAndNodesTest, RelativeMovesAddUpInFractionsOfTheParent) {
    const auto run = [&](std::initializer_list<engine::TimedAction*> moves) {
        node->runAction(engine::action::parallel(moves));
        stepSeconds(1);
        return node->getPosition();
    };
    // Half of 320 is 160. The action and its clone add up to 320 when run side by side, and the
    // reverse then leads back to 160. The handle keeps the action for these later uses.
    const engine::Handle<qx::RelativeMoveBy> half = qx::RelativeMoveBy::create(1, {0.5f, 0});
    EXPECT_LT(run({half, half->clone()}).distanceTo({320, 0}), 0.01f);
    EXPECT_LT(run({half->reverse()}).distanceTo({160, 0}), 0.01f);
    EXPECT_LT(run({qx::RelativeMoveTo::create(1, {0.25f, 1})->clone()}).distanceTo({80, 480}),
              0.01f);

    EXPECT_EQ(qx::RelativeMoveTo::create(1, {})->reverse(), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("reverse")));
}

TEST_F(ActionsAndNodesTest, TheWalkTakesChildrenBeforeParentsEvenAsItRemovesThem) {
    node->setName("root");
    addNamed(addNamed(node, "A"), "A1");
    addNamed(node, "B");
    step();
    // The callback detaches the node it is given, so the walk may not rely on a parent's child
    // list staying as it was. Skipping B after A has gone would show in the notes.
    qx::doRecursively(node, [&](Node* each) {
        notes += each->getName() + " ";
        each->removeFromParent();
    });
    EXPECT_EQ(notes, "A1 A B root ");
}

TEST_F(ActionsAndNodesTest, ASubtreeIsPausedMeasuredAndHiddenAsAWhole) {
    Node* child = addNamed(node, "child");
    Node* leaf = addNamed(child, "leaf");
    qx::pauseAll(node);
    EXPECT_FALSE(leaf->isAwake());
    qx::resumeAll(node);
    EXPECT_TRUE(leaf->isAwake());

    node->setContentSize({10, 10});
    child->setPosition({-5, 0});
    child->setScale(2);
    leaf->setContentSize({20, 20});
    // One level down, the child adds just its origin at -5, giving a width of 15. Two levels down,
    // the leaf's 20 points count double through the child's scale and reach from -5 to 35.
    EXPECT_EQ(qx::getCascadeContentSize(node, 1), Rect(-5, 0, 15, 10));
    EXPECT_EQ(qx::getCascadeContentSize(node, 2), Rect(-5, 0, 40, 40));

    EXPECT_TRUE(qx::isActuallyVisible(leaf));
    node->setVisible(false);
    EXPECT_FALSE(qx::isActuallyVisible(leaf));
    EXPECT_FALSE(qx::isActuallyVisible(Node::create()));
}

TEST_F(ActionsAndNodesTest, TheBackKeyGoesToTheFrontmostComponentOnStageAlone) {
    const engine::Handle<Node> front = add(Node::create());
    auto* back = qx::BackButtonComponent::create(note('b'));
    node->addComponent(back);
    front->addComponent(qx::BackButtonComponent::create(note('f')));

    hitKey(engine::Key::Left);
    hitKey(engine::Key::Back);
    // The handle keeps this node alive, so its component falls silent for having left the stage
    // and not for having been freed.
    front->removeFromParent();
    hitKey(engine::Key::Back);
    node->removeComponent(back);
    hitKey(engine::Key::Back);
    EXPECT_EQ(notes, "fb");
}

} // namespace
} // namespace test
