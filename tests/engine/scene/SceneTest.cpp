/*
 * Checks the node tree and the stage that drives it: drawing order, coordinates, cascading colour,
 * time and scene changes. The tests build small trees and hand out time with step(), in fixed
 * steps of a sixtieth of a second. Only nodes that hang under the stage receive that time, so
 * several tests count ticks before and after a node is added. Witness scenes record their hooks in
 * a journal owned by the test, which makes the order of a scene change visible.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

Node* named(const char* name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

/// Writes its hooks into a shared journal.
class Witness : public Scene {
public:
    Witness(std::string name, std::vector<std::string>& journal) : journal_(journal) {
        setName(std::move(name));
    }

    void onEnter() override {
        Scene::onEnter();
        journal_.push_back(getName() + " enters");
    }
    void onEnterTransitionFinished() override {
        Scene::onEnterTransitionFinished();
        journal_.push_back(getName() + " has arrived");
    }
    void onExit() override {
        Scene::onExit();
        journal_.push_back(getName() + " exits");
    }

private:
    // Held by reference, so the journal must outlive the scene: even the last exit writes to it.
    std::vector<std::string>& journal_;
};

using SceneGraph = EngineTest;

TEST_F(SceneGraph, ChildrenAreDrawnByZOrderThenByArrival) {
    Node* root = named("root");
    root->addChild(named("late"), 1);
    root->addChild(named("first"));
    root->addChild(named("second"));
    root->addChild(named("behind"), -1);
    // Added last, yet expected before "second", which has the same z-order: protected children
    // come ahead of ordinary ones.
    root->addProtectedChild(named("part"));
    // The change counts as a new arrival, so "first" ends up behind "late" in the list although it
    // was added before "second".
    root->getChildByName("first")->setZOrder(1);

    std::vector<std::string> order;
    root->forEachInTree([&](Node& node) { order.push_back(node.getName()); });
    EXPECT_THAT(order, ElementsAre("behind", "root", "part", "second", "late", "first"));

    root->removeAllChildren();
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_EQ(root->getProtectedChildren().size(), 1u);
}

TEST_F(SceneGraph, PointsConvertThroughAnchorScaleAndRotation) {
    Node* parent = add(Node::create());
    parent->setPosition({100, 200});
    parent->setScale(2);
    Node* child = Node::create();
    parent->addChild(child);
    child->setContentSize({40, 20});
    child->setAnchorPoint(anchor::Center);
    // The child's centre lies at 100 + 2 * 10 = 120 and 200 + 2 * 10 = 220 in the world. The right
    // edge is 20 from the centre, doubled to 40 by the parent, hence 220 - 40 = 180 below.
    child->setPosition({10, 10});
    child->setRotation(90);

    // A clockwise quarter turn takes the middle of the right edge to below the centre.
    EXPECT_LT(child->toWorldSpace({40, 10}).distanceTo({120, 180}), 1e-3f);
    EXPECT_LT(child->toNodeSpace({120, 180}).distanceTo({40, 10}), 1e-3f);
    // The box is in the parent's space, so the parent's scale plays no part: turned, it is 20 by
    // 40 around (10, 10).
    EXPECT_LT(child->getBoundingBox().origin.distanceTo({0, -10}), 1e-3f);

    child->setRotation(0);
    child->setIgnoreAnchorForPosition(true);
    EXPECT_EQ(child->getBoundingBox(), Rect(10, 10, 40, 20));
}

TEST_F(SceneGraph, ANormalizedPositionFollowsTheParentsSize) {
    Node* parent = Node::create();
    Node* child = Node::create();
    child->setNormalizedPosition({0.5f, 1});
    parent->addChild(child);
    parent->setContentSize({80, 30});
    EXPECT_EQ(child->getPosition(), (Vec2{40, 30}));

    // Setting a coordinate by hand ends the link to the parent's size. Otherwise the next resize
    // would move the child to (80, 60).
    child->setPositionX(8);
    parent->setContentSize({160, 60});
    EXPECT_EQ(child->getPosition(), (Vec2{8, 30}));
}

TEST_F(SceneGraph, ColorAndOpacityCascadeOnlyWhenAskedTo) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor({255, 0, 0});
    parent->setOpacity(51);
    EXPECT_EQ(child->getDisplayedColor(), Color4(White));
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->getDisplayedColor(), Color4(White, 51));
    parent->setCascadeColor(true);
    EXPECT_EQ(child->getDisplayedColor(), Color4(255, 0, 0, 51));
}

TEST_F(SceneGraph, TimePassesOnlyForANodeThatIsOnStageAndNotPaused) {
    // The handle keeps the parent alive while it has no parent of its own during the first ten
    // steps.
    const Handle<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    int parentTicks = 0;
    int childTicks = 0;
    parent->schedule("tick", 0, [&](float) { ++parentTicks; });
    parent->runAction(action::moveBy(1, {60, 0}));
    child->schedule("tick", 0, [&](float) { ++childTicks; });

    step(10);
    add(parent.get());
    step(5);
    parent->pause();
    step(3);
    parent->resume();
    step();
    // Five steps before the pause and one after it, with nothing for the ten off stage. The move
    // covers 60 points in 60 steps, so x is 6 as well.
    EXPECT_EQ(parentTicks, 6);
    EXPECT_NEAR(parent->getPosition().x, 6, 1e-3);
    // Pausing a node does not pause its children: 5 + 3 + 1.
    EXPECT_EQ(childTicks, 9);
}

TEST_F(SceneGraph, TheIncomingSceneRunsFromTheFirstFrameOfAFade) {
    std::vector<std::string> journal;
    stage().replaceScene(make<Witness>("old", journal));
    step();
    journal.clear();

    const auto before = Object::getLiveCount();
    stage().replaceScene(make<Witness>("overtaken", journal), 0.2f);
    // Replaces the scene that is still waiting. "overtaken" must leave no trace in the journal and
    // no live object.
    stage().replaceScene(make<Witness>("new", journal), 0.2f);
    EXPECT_EQ(stage().getRunningScene()->getName(), "old");
    step();
    EXPECT_EQ(stage().getRunningScene()->getName(), "new");
    // A fade of 0.2 seconds is 12 steps. This makes 11, so the arrival is still due in the next
    // one.
    step(10);
    EXPECT_THAT(journal, ElementsAre("old exits", "new enters"));
    step();
    EXPECT_THAT(journal, ElementsAre("old exits", "new enters", "new has arrived"));
    EXPECT_EQ(Object::getLiveCount(), before);
    // The new scene is still running and would write its exit into a journal that is about to go
    // out of scope.
    stage().clear();
}

TEST_F(SceneGraph, RealTimeBecomesFixedStepsAtAnyDisplayRate) {
    for (const int rate : {30, 60, 75, 144}) {
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) {
            steps += stage().advance(1.0 / rate);
        }
        // Rounding may push one step over the end of the ten seconds, hence the tolerance of one.
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
    EXPECT_EQ(stage().advance(5), Stage::MaxStepsPerFrame);
    // What exceeded the cap in the call before is dropped. Were it carried over, this call would
    // return more than one step.
    EXPECT_EQ(stage().advance(StepSeconds), 1);
}

TEST_F(SceneGraph, NothingRunsWhileTheFrameLoopIsStopped) {
    int ticks = 0;
    add(Node::create())->schedule("tick", 0, [&](float) { ++ticks; });
    stage().stopFrameLoop();
    step(5);
    stage().startFrameLoop();
    step(2);
    EXPECT_EQ(ticks, 2);
}

} // namespace
} // namespace test
