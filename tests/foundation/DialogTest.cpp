/*
 * Drives the dialog manager through showing, stacking, hiding and scene changes, and checks what
 * the dialogs report. Each dialog built here appends a line to a shared list as it starts and ends
 * each transition, so a test can compare the whole course of events in order. Showing and hiding
 * are requests that may have to wait for earlier ones, which is why tests let a number of steps
 * pass before they look. Counts of live objects show whether scenes and dialogs are let go.
 */
#include "QXCreateInstance.h"
#include "QXDialogComponent.h"
#include "QXDialogManager.h"
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using engine::Handle;
using engine::Node;
using engine::Scene;
using engine::stage;
using qx::dialog::Dialog;
using qx::dialog::DialogComponent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int TransitionSteps = 3;
// Thirty steps, which has to outlast the longest queue that a test lets run out. Two dialogs
// closing in turn need about six.
constexpr int Settled = 10 * TransitionSteps;
constexpr engine::Vec2 Inside{160, 240};
// Lies 150 points across and 230 down from where dialogs are placed, so it misses one of 100 by
// 100.
constexpr engine::Vec2 Outside{10, 10};

class DialogTest : public EngineTest {
protected:
    // Gives a dialog with transitions of 3 / 60 seconds and a note at each of its four stages. The
    // line for a note is put together at once and stored in the callback, because the callback
    // runs long after the name has gone. The scaling matters for its duration, not for its look.
    Handle<Dialog> makeDialog(const std::string& name) {
        const auto note = [&](const char* what) {
            return [this, line = name + what](Dialog*) { notes.push_back(line); };
        };
        const auto transition = [] { return engine::action::scaleTo(TransitionSteps / 60.0f, 1); };
        Dialog* dialog = qx::createInstance<Dialog>();
        dialog->setContentSize({100, 100});
        dialog->setPosition(Inside);
        return dialog->addShowingTransition(transition())
            ->addHidingTransition(transition())
            ->addDialogWillShowCallback(note(" showing"))
            ->addDialogDidShowCallback(note(" shown"))
            ->addDialogWillHideCallback(note(" hiding"))
            ->addDialogDidHideCallback(note(" hidden"));
    }

    Handle<Dialog> show(const std::string& name) {
        const Handle<Dialog> dialog = makeDialog(name);
        dialog->show(Dialog::TopLevel);
        return dialog;
    }

    // Hands over the notes and empties the list, so each call reports what was noted since the
    // last one, including lines from before its own steps.
    std::vector<std::string> settle() {
        step(Settled);
        return std::exchange(notes, {});
    }

    qx::dialog::DialogManager& manager = *qx::dialog::DialogManager::getInstance();
    std::vector<std::string> notes;
};

TEST_F(DialogTest, DialogsQueueStackAndCloseFromTheTop) {
    const auto a = show("A");
    const auto b = show("B");
    // Showing the first dialog begins within the call, while the second has to wait until the
    // first is fully shown. Reading the notes directly leaves them in place, so "A showing" turns
    // up again below.
    EXPECT_THAT(notes, ElementsAre("A showing"));
    EXPECT_THAT(settle(), ElementsAre("A showing", "A shown", "B showing", "B shown"));
    // Levels count from 1 at the bottom.
    EXPECT_EQ(manager.getDialog(1), a);
    EXPECT_EQ(b->getDialogLevel(), 2);
    EXPECT_FALSE(a->isAwake());

    // A is covered, so its hiding waits. Popping B uncovers it, and the waiting request then runs
    // without another call.
    a->hide();
    EXPECT_THAT(settle(), IsEmpty());
    manager.popDialog();
    EXPECT_THAT(settle(), ElementsAre("B hiding", "B hidden", "A hiding", "A hidden"));
    EXPECT_EQ(manager.getTopDialog(), nullptr);
    // Just the test's own handle is left, so neither the manager nor the scene still holds the
    // dialog.
    EXPECT_EQ(a->getReferenceCount(), 1);
}

TEST_F(DialogTest, WhatLiesBeneathPausesUnlessItCarriesTheComponent) {
    Node* exempt = add(Node::create());
    Node* child = Node::create();
    exempt->addChild(child);
    // The component spares the node that carries it, not the nodes below. Its callbacks tell the
    // node that it is covered or free again, and both come before the transition ends.
    exempt->addComponent(DialogComponent::create()
                             ->setPauseCallback([&](Dialog*) { notes.emplace_back("covered"); })
                             ->setResumeCallback([&](Dialog*) { notes.emplace_back("free"); }));
    const auto dialog = show("A");
    EXPECT_THAT(settle(), ElementsAre("A showing", "covered", "A shown"));
    EXPECT_TRUE(exempt->isAwake());
    EXPECT_FALSE(child->isAwake());

    dialog->hide();
    EXPECT_THAT(settle(), ElementsAre("A hiding", "free", "A hidden"));
    EXPECT_TRUE(child->isAwake());
}

TEST_F(DialogTest, OnlyATapOutsideAnActiveDialogClosesItAndOnlyThatOne) {
    show("A");
    show("B");
    // A is still on its way in, so this tap closes nothing. The settling afterwards drops the
    // notes of both showings.
    tapAt(Outside);
    settle();
    tapAt(Inside);
    EXPECT_THAT(settle(), IsEmpty());

    tapAt(Outside);
    // Arrives while B is already leaving. It must neither close B twice nor pass through to A.
    tapAt(Outside);
    EXPECT_THAT(settle(), ElementsAre("B hiding", "B hidden"));
}

TEST_F(DialogTest, ADialogHiddenWhileItShowsIsNeverActiveAsItLeaves) {
    const auto dialog = show("A");
    dialog->hide();
    // Steps singly, because a moment of activity between "A shown" and "A hiding" would be missed
    // by looking at the end.
    for (int steps = 0; steps < Settled; ++steps) {
        step();
        ASSERT_FALSE(dialog->isActive());
    }
    EXPECT_THAT(notes, ElementsAre("A showing", "A shown", "A hiding", "A hidden"));
}

TEST_F(DialogTest, CallbacksRunByPriorityAndMayAddMoreOrShowTheDialogAgain) {
    std::string order;
    const auto dialog = makeDialog("A");
    // Lower priorities run first, and equal ones in the order they were added. The default lies
    // between -1 and 5, so the first hiding gives "ab5" although '5' was added first.
    dialog->addDialogDidHideCallback([&](Dialog*) { order += '5'; }, 5)
        ->addDialogDidHideCallback([&](Dialog*) { order += 'a'; })
        ->addDialogDidHideCallback([&](Dialog* self) {
            // True in the first hiding alone, when just 'a' has been noted; in the second, five
            // letters are there by now. Without it the dialog would be shown again for ever.
            if (order.size() == 1) {
                // Adds so many that the list has to grow while it is being run, which would upset
                // a run that held on to places in it.
                for (int added = 0; added < 20; ++added) {
                    self->addDialogDidHideCallback([](Dialog*) {});
                }
                // Joins too late for the hiding in progress, despite its low priority, and comes
                // first in the next: "ab5", then "nab5".
                self->addDialogDidHideCallback([&](Dialog*) { order += 'n'; }, -1);
                self->show(Dialog::TopLevel);
            }
            order += 'b';
        });
    dialog->show(Dialog::TopLevel);
    for (int round = 0; round < 2; ++round) {
        settle();
        ASSERT_TRUE(dialog->isActive());
        dialog->hide();
    }
    settle();
    EXPECT_EQ(order, "ab5nab5");
}

TEST_F(DialogTest, MisuseIsReportedAndLeavesTheStackSound) {
    manager.popDialog();
    // Hiding a dialog that is not on the stack is reported from popDialog, just like popping an
    // empty stack.
    makeDialog("never shown")->hide();
    const auto dialog = show("A");
    dialog->hide();
    // The first hiding is still waiting for A to be shown, so a second one is refused as it is
    // made.
    dialog->hide();
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("popDialog"), AssertionIn("popDialog"),
                                              AssertionIn("pushCommand")));

    // One hiding too many must not wait for the dialog's next showing.
    ASSERT_TRUE(stepUntil([&] { return notes.back() == "A hiding"; }));
    // A waiting request would hide the dialog right after its new showing, and "A hiding" would
    // follow "A shown" below.
    dialog->hide();
    settle();
    dialog->show(Dialog::TopLevel);
    EXPECT_THAT(settle(), ElementsAre("A showing", "A shown"));

    // The dialog is on the stack already. Asking again gives no further callbacks and no second
    // level, so asking for level 2 throws.
    dialog->show(Dialog::TopLevel);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_THROW(manager.getDialog(2), std::out_of_range);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("dropHopelessCommands"), AssertionIn("getDialog")));
}

TEST_F(DialogTest, ATransitionThatIsDroppedLetsTheQueueGoOn) {
    const auto first = show("A");
    show("B");
    // Drops the running transition, so its end never comes and "A shown" is missing. B must not go
    // on waiting for it.
    first->cleanUp();
    EXPECT_THAT(settle(), ElementsAre("A showing", "B showing", "B shown"));
}

TEST_F(DialogTest, ADialogForTheNextSceneWaitsForItAndThenCoversIt) {
    Node* screen = Node::create();
    Scene* next = Scene::createWith(screen);
    // Names the scene while it is not yet running. Nothing is shown until that scene has been
    // entered.
    makeDialog("A")->show(next, Dialog::TopLevel);
    stage().replaceScene(next, 0.1f);
    EXPECT_THAT(settle(), ElementsAre("A showing", "A shown"));
    EXPECT_FALSE(screen->isAwake());
}

TEST_F(DialogTest, ADialogShownByANodeAsItEntersCoversTheWholeScene) {
    struct Greeter : Node {
        void onEnter() override {
            // The base class goes first, so the node itself has entered before it asks for the
            // dialog. The rest of the scene is still entering: the sibling added later has its
            // turn after this, and must be paused all the same.
            Node::onEnter();
            dialog->show(Dialog::TopLevel);
        }
        Handle<Dialog> dialog;
    };
    auto* greeter = engine::make<Greeter>();
    greeter->dialog = makeDialog("A");
    Node* screen = Node::create();
    Node* laterSibling = Node::create();
    screen->addChild(greeter);
    screen->addChild(laterSibling);
    stage().replaceScene(Scene::createWith(screen), 0.1f);
    EXPECT_THAT(settle(), ElementsAre("A showing", "A shown"));
    EXPECT_FALSE(screen->isAwake());
    EXPECT_FALSE(laterSibling->isAwake());
}

TEST_F(DialogTest, ASceneReplacedAtAnyMomentFallsSilentAndIsFreedWithItsDialogs) {
    // Called before counting, so that an overlay created on first use is not mistaken for
    // something left behind.
    stage().getOverlay();
    const std::size_t liveBefore = engine::Object::getLiveCount();
    for (const float fadeSeconds : {0.0f, 0.2f}) {
        for (int moment = 0; moment < 7 * TransitionSteps; ++moment) {
            SCOPED_TRACE(testing::Message() << "fade " << fadeSeconds << ", step " << moment);
            // Between them these are queued, showing, active, covered and hiding, and the callback
            // that holds the scene closes a circle of references.
            const auto holdScene = [scene = Handle(stage().getRunningScene())](Dialog*) {};
            show("A")->addDialogDidHideCallback(holdScene);
            show("B")->addDialogDidHideCallback(holdScene)->hide();
            show("C")->addDialogDidHideCallback(holdScene);
            step(moment);

            // Notes up to here are rightful. From the replacement on, no callback may run, not
            // even for a dialog that was on its way out.
            notes.clear();
            stage().replaceScene(Scene::create(), fadeSeconds);
            ASSERT_THAT(settle(), IsEmpty());
            ASSERT_EQ(manager.getTopDialogLevel(), 0);
        }
    }
    settle();
    EXPECT_EQ(engine::Object::getLiveCount(), liveBefore);
}

TEST_F(DialogTest, ASceneThatNeverEntersIsFreedWithItsDialogs) {
    const std::size_t liveBefore = engine::Object::getLiveCount();
    // Nobody else holds this scene. A dialog waiting for it may not keep it alive, or the two
    // would hold each other.
    makeDialog("A")->show(Scene::create(), Dialog::TopLevel);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_EQ(engine::Object::getLiveCount(), liveBefore);
}

TEST_F(DialogTest, ResettingATreeInMidTransitionLeavesNothingToRun) {
    show("A");
    show("B");
    manager.getCurrentTree()->reset();
    EXPECT_THAT(settle(), ElementsAre("A showing"));
    // The reset also takes the dialogs' nodes out of the scene, besides dropping B before it ever
    // started.
    EXPECT_THAT(stage().getRunningScene()->getChildren(), IsEmpty());
}

} // namespace
} // namespace test
