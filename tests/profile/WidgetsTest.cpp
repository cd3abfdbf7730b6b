/*
 * Drives the menus, buttons, motions and dialogs of the interface with simulated touches and
 * stepped time. Menu tests read what was activated from a string of marks; others look at sounds,
 * positions or dialog callbacks. Dialogs need a few steps after opening and after a tap before
 * their nodes appear or go.
 */
#include "common/Motions.h"
#include "common/Pictures.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/SpriteFrameCache.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/QuestionDialog.h"
#include "interfaces/nodes/AutoFitBackground.h"
#include "interfaces/nodes/MyButton.h"
#include "interfaces/nodes/MyMenu.h"
#include "interfaces/nodes/MyUiButton.h"
#include "interfaces/nodes/WaitingView.h"
#include "support/Pictures.h"
#include "support/game/GameTest.h"

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;
using testing::ElementsAre;
using testing::SizeIs;

class Widgets : public GameTest {
protected:
    /// A button of 40 points a side, at a point of the window, that notes its mark.
    MyButton* addItem(MyMenu* menu, Vec2 position, char mark) {
        // An empty node is enough as a picture, since the item only needs a size that can be
        // touched.
        Node* picture = Node::create();
        picture->setContentSize({40, 40});
        auto* item = MyButton::create(picture, nullptr, nullptr,
                                      [this, mark](Object*) { activated += mark; });
        item->clicks = false;
        // Tests give window points, as touches do, while a child is placed in its menu's own
        // space.
        item->setPosition(menu->toNodeSpace(position));
        menu->addChild(item);
        return item;
    }

    // The marks of the activated items in order, so a repeated activation shows as a repeated
    // letter.
    std::string activated;
};

TEST_F(Widgets, AMenuActivatesOnlyTheItemThatTheFingerIsLiftedOn) {
    auto* menu = add(MyMenu::create(true));
    MyButton* first = addItem(menu, {100, 100}, 'a');
    addItem(menu, {200, 100}, 'b');

    touch(TouchPhase::Began, {100, 100});
    EXPECT_EQ(first->getOpacity(), PressedOpacity);
    // Sliding onto another item releases the first, which must get its full opacity back and must
    // not be activated.
    touch(TouchPhase::Moved, {200, 100});
    touch(TouchPhase::Ended, {200, 100});
    EXPECT_EQ(first->getOpacity(), Opaque);
    EXPECT_EQ(activated, "b");
    EXPECT_THAT(sounds.takeEffects(), ElementsAre("sounds/button.mp3", "sounds/button.mp3"));
}

TEST_F(Widgets, AMenuCanBeTuned) {
    auto* menu = add(MyMenu::create(2, 1, true));
    addItem(menu, {100, 30}, 'a');
    // The item reaches from 80 to 120, so 135 hits only because the factor of 2 widens its touch
    // area to 140.
    tapAt({135, 30});
    EXPECT_EQ(activated, "a");

    // The settings add up, and each of the next three gestures is stopped by the newest one: a tap
    // near the window's bottom, a move of 15 points while pressed, and a tap at 110, outside a
    // frame that ends at 100.
    menu->ignoresBottomEdge = true;
    tapAt({100, 15});
    menu->cancelsOnMove = true;
    drag({90, 30}, {105, 30});
    menu->setTouchFrame({0, 0, 100, 100});
    tapAt({110, 30});
    EXPECT_EQ(activated, "a");

    // The press at 90 lies inside the frame, which still applies. Activation now comes with the
    // touch itself, and lifting the finger must not add a second one.
    menu->activatesOnPress = true;
    touch(TouchPhase::Began, {90, 30});
    EXPECT_EQ(activated, "aa");
    touch(TouchPhase::Ended, {90, 30});
    EXPECT_EQ(activated, "aa");
}

TEST_F(Widgets, AButtonsTickStartsHidden) {
    spriteFrames().addSheet("ui_packer.plist");
    MyButton* button = addItem(add(MyMenu::create(true)), {100, 100}, 'a');
    // There is no tick yet, so this toggle must not be remembered: the tick added below still
    // starts hidden.
    button->toggleCheck();
    button->addLabel("Caption");
    button->addAvatar("");
    button->addCheck();
    EXPECT_FALSE(button->isCheck());
    button->toggleCheck();
    EXPECT_TRUE(button->isCheck());
}

TEST_F(Widgets, AUiButtonClicksEvenForAPressThatIsCancelled) {
    auto* button = add(MyUiButton::create());
    button->setContentSize({40, 40});
    button->setPosition({100, 100});
    // The finger ends far outside the button, which cancels the press, yet exactly one click is
    // heard.
    drag({100, 100}, {300, 100});
    EXPECT_THAT(sounds.takeEffects(), SizeIs(1));
}

TEST_F(Widgets, ABackgroundCoversTheWindow) {
    auto* background = AutoFitBackground::create("bg_home.png");
    // The size is fixed here so that the result doesn't depend on the picture. To cover the window
    // the larger ratio counts: 480 / 160 = 3.
    background->setContentSize({160, 160});
    add(background);
    EXPECT_EQ(background->getScale(), 3);
}

TEST_F(Widgets, MotionsEndWhereTheyShould) {
    Node* shaken = add(Node::create());
    shaken->setPosition({50, 60});
    shaken->runAction(Shaker::create(1, 4, 0));
    Node* circling = add(Node::create());
    circling->runAction(RunCircle::create(2, {100, 100}, 10));
    const auto* waiting = add(WaitingView::openNode());

    // Half a second is half of the shake, a quarter of the two-second circle and half a turn of
    // the waiting picture.
    stepSeconds(0.5f);
    EXPECT_NE(shaken->getPosition().x, 50);
    EXPECT_LE(shaken->getPosition().distanceTo({50, 60}), 4);
    EXPECT_LT(circling->getPosition().distanceTo({100, 110}), 1e-3f);
    EXPECT_NEAR(waiting->getChildByName("waitingSprite")->getRotation(), 180, 0.01);
    stepSeconds(0.5f);
    // The shaken node must return to exactly where it started, or every shake would leave it
    // slightly displaced.
    EXPECT_EQ(shaken->getPosition(), (Vec2{50, 60}));
}

TEST_F(Widgets, APopupReportsOnceItHasGone) {
    int reports = 0;
    showPopup("The connection to the server was lost. Please try again in a moment.", [&] {
        ++reports;
        EXPECT_FALSE(findNode<PopupDialog>());
    });
    step(2);
    EXPECT_TRUE(findNode("___layer"));
    // The point is taken once, before the first tap, because the second tap comes while the popup
    // is closing. That second tap must not lead to another report.
    const Vec2 ok = centerOf(*findNode("onOkButtonPressed"));
    tapAt(ok);
    tapAt(ok);
    step(2);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(findNode("___layer"));
}

TEST_F(Widgets, AMemberOfTheWrongTypeIsReportedAndLeftOut) {
    // Both layouts declare a plain Node where the view expects a more specific type. Cached
    // layouts are forgotten so that these files are read. The views must then open without the
    // member, each reporting it once.
    folder.write("layouts/waiting_view.layout", "WaitingView\n    Node waitingSprite\n");
    folder.write("layouts/popup_dialog.layout", "PopupDialog\n    Node contentLabel\n");
    LayoutFile::forgetAll();
    EXPECT_TRUE(WaitingView::openNode());
    showPopup("Text");
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("bindMember"), AssertionIn("bindMember")));
}

TEST_F(Widgets, OnlyOkAcceptsAQuestion) {
    std::vector<bool> answers;
    for (const std::string_view button : {"onOkButtonPressed", "onCancelButtonPressed", ""}) {
        QuestionDialog::openNode()
            ->setContent("Leave the match?")
            ->setResultCallback([&](bool accepted) { answers.push_back(accepted); })
            ->show(QuestionDialog::TopLevel);
        step(2);
        // The round without a button name taps beside the dialog, which has to count as a refusal
        // and still deliver an answer.
        button.empty() ? tapAt({5, 5}) : tap(button);
        step(2);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false));
}

} // namespace
} // namespace test
