/*
 * Checks buttons, text and menus by touching and drawing them. The fixture registers two plain
 * frames, red for a button at rest and green for a pressed one, so a single pixel tells the state.
 * Buttons from makeButton() share one click counter, which also lets a test see when two of them
 * react to one tap. Touches are played as phases, and drawnAt() draws a frame before it reads, so
 * later pixelAt() calls look at that same frame.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "support/PlainPictures.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using enum TouchPhase;

constexpr Color4 Red{255, 0, 0, 255};
constexpr Color4 Green{0, 255, 0, 255};
constexpr Vec2 Middle{160, 240};
constexpr Vec2 Outside{10, 10};
constexpr const char* Font = "fonts/Vogue-ExtraBold.ttf";

class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        addPlainFrame("red", 100, 40, Red);
        addPlainFrame("green", 100, 40, Green);
    }

    Button* makeButton() {
        Button* button = Button::create("red", "green", "", TextureKind::SheetFrame);
        button->setPosition(Middle);
        button->setClickListener([this](Object*) { ++clicks; });
        return button;
    }

    int clicks = 0;
};

Color4 drawnAt(Vec2 point) {
    drawFrame();
    return pixelAt(point);
}

TEST_F(WidgetTest, ClicksOnlyWhenTheFingerLiftsOnIt) {
    Button* button = add(makeButton());
    std::vector<TouchPhase> phases;
    button->setTouchListener([&](Object*, TouchPhase phase) { phases.push_back(phase); });

    // Lifting outside ends the touch as Cancelled, without a click. The second drag begins
    // outside, so the button hears nothing of it, not even when the finger arrives.
    drag(Middle, Outside, 1);
    drag(Outside, Middle, 1);
    EXPECT_EQ(clicks, 0);
    tapAt(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
}

TEST_F(WidgetTest, TakesNoTouchWhenHiddenDisabledOrCovered) {
    Widget* holder = add(Widget::create());
    // The button itself stays visible and enabled; the state of its holder alone must shut it off.
    holder->addChild(makeButton());
    holder->setVisible(false);
    tapAt(Middle);
    holder->setVisible(true);
    holder->setEnabled(false);
    tapAt(Middle);
    EXPECT_EQ(clicks, 0);

    holder->setEnabled(true);
    Button* cover = add(makeButton());
    tapAt(Middle);
    EXPECT_EQ(clicks, 1);
    cover->setSwallowTouches(false);
    tapAt(Middle);
    // Both buttons lie at the same place and count into clicks, so one tap that passes through the
    // cover adds two.
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTest, AListenerMayRemoveItsWidget) {
    Button* button = add(makeButton());
    // This already runs on Began, so the button is gone before the finger lifts and no click
    // follows. The listener belongs to the very button that it removes.
    button->setTouchListener([button](Object*, TouchPhase) { button->removeFromParent(); });
    step();
    tapAt(Middle);
    EXPECT_EQ(findNode<Button>(), nullptr);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, AButtonThatItsClickRemovesComesBackAtItsOwnSize) {
    // The handle keeps the button alive between its two stays on stage.
    const Handle<Button> button = add(makeButton());
    button->setClickListener([&](Object*) { button->removeFromParent(); });
    tap(button.get());
    // A pressed button is enlarged. Removed before it could shrink back, it must not return at the
    // larger size.
    EXPECT_EQ(add(button.get())->getBoundingBox().size, (Size{100, 40}));
}

TEST_F(WidgetTest, FollowsItsParentInPercentAndFlipsInsideItsBox) {
    Node* parent = add(Node::create());
    Widget* widget = Widget::create();
    parent->addChild(widget);
    widget->setAnchorPoint(anchor::BottomLeft);
    widget->setSizeType(Widget::Measure::Percent);
    widget->setSizePercent({0.5f, 1});
    widget->setPositionType(Widget::Measure::Percent);
    widget->setPositionPercent({0.25f, 0});

    // Set after the percentages, so the widget has to follow the change: half of 200 and all of 80
    // in size, a quarter of 200 in position.
    parent->setContentSize({200, 80});
    widget->setFlippedX(true);
    EXPECT_EQ(widget->getBoundingBox(), Rect(50, 0, 100, 80));
    // The flip happens inside the box, which stays where it is: 10 from the left becomes 100 - 10
    // = 90, and 50 + 90 = 140.
    EXPECT_EQ(widget->toWorldSpace({10, 10}), (Vec2{140, 10}));
}

TEST_F(WidgetTest, AButtonShowsEachState) {
    Button* button = add(makeButton());
    // Two points beyond the button's edge, as half its width is 50. Only an enlarged button
    // reaches this far.
    const Vec2 justBeside = Middle + Vec2{52, 0};
    EXPECT_THAT(drawnAt(Middle), IsColor(Red));
    EXPECT_THAT(pixelAt(justBeside), IsColor(Black));

    touch(Began, Middle);
    // Leaves time for the growth, which does not have to be complete at once.
    stepSeconds(0.1f);
    EXPECT_THAT(drawnAt(justBeside), IsColor(Green));

    // As when its click opens a dialog: it must not stay enlarged beneath it.
    button->setClickListener([button](Object*) { button->pause(); });
    touch(Ended, Middle);
    stepSeconds(0.1f);
    EXPECT_THAT(drawnAt(justBeside), IsColor(Black));

    button->setEnabled(false);
    // Without a picture of its own the disabled state shows the normal one, darkened. With one, as
    // below, the picture keeps its full colour.
    EXPECT_THAT(drawnAt(Middle), IsColor({150, 0, 0, 255}));
    button->loadTexture(Button::State::Disabled, "green", TextureKind::SheetFrame);
    EXPECT_THAT(drawnAt(Middle), IsColor(Green));
    button->setEnabled(true);
    EXPECT_THAT(drawnAt(Middle), IsColor(Red));
}

TEST_F(WidgetTest, LongWordsShrinkToFit) {
    const std::string words = "Bảng xếp hạng toàn cầu";
    Button* button = add(makeButton());
    button->setTitleFontName(Font);
    button->setTitleFontSize(20);
    button->setTitleText(words);
    Text* text = add(Text::create());
    text->setFontName(Font);
    text->setFontSize(20);
    text->setString(words);
    // If the words fitted anyway, the checks below would pass without any shrinking.
    ASSERT_GT(text->getBoundingBox().size.width, 200);
    const float lineHeight = text->getContentSize().height;

    text->setFitWidth(90);
    drawFrame();
    // The text is centred on x = 0, so -45 means that it fills the 90 exactly.
    EXPECT_EQ(text->getBoundingBox().left(), -45);
    // A lower line shows that the letters became smaller; wrapping onto a second line would have
    // made the text higher.
    EXPECT_LT(text->getContentSize().height, lineHeight);
    // The title was given no width to fit: the button's own 100 points are the limit.
    EXPECT_LT(button->getTitleRenderer()->getContentSize().width, 100);
    EXPECT_LT(button->getTitleRenderer()->getContentSize().height, lineHeight);
}

TEST_F(WidgetTest, AMenuActivatesTheItemThatTheFingerLiftsOn) {
    Menu* menu = add(Menu::create());
    std::vector<int> chosen;
    for (const int index : {0, 1}) {
        Sprite* normal = Sprite::createWithSpriteFrameName("red");
        auto* item =
            SpriteMenuItem::create(normal, Sprite::createWithSpriteFrameName("green"), normal,
                                   [&chosen, index](Object*) { chosen.push_back(index); });
        item->setPositionY(100.0f * float(index));
        menu->addChild(item);
    }
    // Item positions count from the menu, which stands in the middle of the window.
    const Vec2 second = Middle + Vec2{0, 100};

    touch(Began, Middle);
    // The highlight moves along with the finger, and the item where the touch began is let go.
    touch(Moved, second);
    EXPECT_THAT(drawnAt(Middle), IsColor(Red));
    EXPECT_THAT(pixelAt(second), IsColor(Green));
    touch(Ended, second);
    drag(Middle, Outside);
    touch(Began, Middle);
    touch(Cancelled, Middle);
    tapAt(Middle);
    // Item 1 comes from the slide between items and item 0 from the final tap. Lifting outside and
    // a cancelled touch choose nothing.
    EXPECT_THAT(chosen, ElementsAre(1, 0));
}

} // namespace
} // namespace test
