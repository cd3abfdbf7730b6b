/*
 * Loads small layout texts and checks the widgets, bindings and errors that result. The fixture
 * registers a loader for each type name, a test writes its layout to a file and opens it, and the
 * properties then act on the nodes in the order they are written. A test panel takes the named
 * children and handlers of its own file and records what it is told. Loaders keep some settings
 * from one node to the next, so the order of nodes matters as well.
 */
#include "QXClippingRectangleNodeLoader.h"
#include "QXLayoutBound.h"
#include "QXUiButtonLoader.h"
#include "QXUiListViewLoader.h"
#include "QXUiTextLoader.h"
#include "QXUiWidgetCallback.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/LoaderLibrary.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/PlainPictures.h"

namespace test {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a screen built from a layout. It lists the names it accepts, and the record in
// heard shows both that a call arrived and when it came relative to the others.
class Panel : public Widget, public qx::LayoutBound {
public:
    static Panel* create() { return qx::createInstance<Panel>(); }

    Text* label = nullptr;
    Panel* inner = nullptr;
    std::vector<std::string> heard;

private:
    // The underscores at the end do not count: layouts say plainly "label". A name bound to a
    // member of another type fails, and the member stays null.
    bool bindMember(const MemberBinding& binding) override {
        return binding.to("label__", label) || binding.to("inner", inner);
    }
    // The prefix is optional in a layout, so both "Self::onPressed" and "onPressed" lead here.
    bool bindHandler(const HandlerBinding& binding) override {
        return binding.to("Self::onPressed", &Panel::onPressed);
    }
    bool onAssignCustomProperty(Object*, std::string_view name, const Value& value) override {
        heard.push_back(std::string(name) + " is " + value.asString());
        return true;
    }
    // Runs after members are bound and custom properties are assigned, so the label can already be
    // read.
    void onNodeLoaded() override {
        heard.push_back(label ? "loaded " + label->getString() : "loaded");
    }
    void onPressed() { heard.emplace_back("pressed"); }
};

class LayoutLoadingTest : public EngineTest {
protected:
    LayoutLoadingTest() {
        LoaderLibrary& library = loaderLibrary();
        library.registerLoader("Panel", qx::GenericLoader<Panel, qx::UiWidgetLoader>::loader());
        library.registerLoader("Widget", qx::UiWidgetLoader::loader());
        library.registerLoader("Button", qx::UiButtonLoader::loader());
        library.registerLoader("Text", qx::UiTextLoader::loader());
        library.registerLoader("ListView", qx::UiListViewLoader::loader());
        library.registerLoader("ClippingRectangle", qx::ClippingRectangleNodeLoader::loader());
        addPlainFrame("face.png", 60, 30, White);
    }

    template <class T = Panel>
    T* open(const std::string& text) {
        folder.write("layouts/main.layout", text);
        // The same file name is used each time. Without this, a second call in a test could be
        // given the layout of the first.
        engine::LayoutFile::forgetAll();
        return qx::openLayout<T>("main");
    }

    // Throws if the index is too large or the child has another type, so a test stops there
    // instead of going on with the wrong node.
    template <class T>
    static T& child(const Node* parent, std::size_t index) {
        return dynamic_cast<T&>(*parent->getChildren().at(index));
    }
};

TEST_F(LayoutLoadingTest, MembersAndHandlersBindToTheRootOfTheirOwnFile) {
    // The label and the handler named here belong to the panel of this file, even when another
    // file embeds it.
    folder.write("layouts/part.layout", R"(
Panel contentSize=100,100
    Text label string=inside
    Button position=50%,50% normalSpriteFrameEnabled=true normalSpriteFrame=face.png
        block=Self::onPressed
)");
    Panel* panel = add(open(R"(
Panel contentSize=100%,100% position=50%,50% @mood=calm
    embed part inner position=100,300
    Text label string=outside
    Widget area contentSize=40,40 position=100,100 block=onPressed
)"));
    ASSERT_TRUE(panel && panel->inner);

    // Reaches the button of the embedded part. The outer panel has a handler of the same name, yet
    // its record below shows no press until its own area is tapped.
    tap("onPressed");
    EXPECT_THAT(panel->inner->heard, ElementsAre("loaded inside", "pressed"));
    EXPECT_THAT(panel->heard, ElementsAre("mood is calm", "loaded outside"));
    tap("area");
    EXPECT_EQ(panel->heard.back(), "pressed");
    // A click callback counts as active just for the length of the click.
    EXPECT_FALSE(qx::detail::UiWidgetCallback::getInstance()->getActiveClickCallback());
}

TEST_F(LayoutLoadingTest, WhatCannotBeBoundIsReportedAndLoadingGoesOn) {
    // A Widget cannot go into the Text member, and nothing is called onLost. The panel on the last
    // line still has to be bound, which shows that loading continued past both mistakes. The
    // widget without a handler is left untouchable.
    Panel* panel = open("Panel\n  Widget label\n  Widget block=onLost\n  Panel inner");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->label, nullptr);
    EXPECT_NE(panel->inner, nullptr);
    EXPECT_FALSE(child<Widget>(panel, 1).isTouchEnabled());
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AllOf(HasSubstr("LayoutLoadingTest"), AssertionIn("bindMember")),
                            HasSubstr("main.layout:3: unknown handler onLost")));

    // The file loads a plain widget where a panel was asked for, so the result is null.
    EXPECT_EQ(open("Widget"), nullptr);
}

TEST_F(LayoutLoadingTest, AFailedInitialiserLeavesNothingBehind) {
    struct Picky : Node {
        bool initWithTag(int tag) { return tag > 0; }
    };
    const std::size_t before = Object::getLiveCount();
    EXPECT_EQ(qx::createInstance<Picky>(&Picky::initWithTag, 0), nullptr);
    // Counted without a step in between, so the rejected object has to be freed within the call
    // itself.
    EXPECT_EQ(Object::getLiveCount(), before);
    EXPECT_NE(qx::createInstance<Picky>(&Picky::initWithTag, 1), nullptr);
}

TEST_F(LayoutLoadingTest, FlagsGovernLaterPropertiesOfTheSameLoader) {
    makePlainImage(8, 8, White)->savePng(folder.getPath() / "unused.png");
    // The first button's order of 5 is ignored, as overriding is still off. The second turns it
    // on, and the loader remembers that for the third, whose 7 counts without a flag of its own.
    // In the same way the frame flag has to stand before the frame name that it governs.
    Panel* panel = open(R"(
Panel
    Button normalSpriteFrameEnabled=false normalSpriteFrame=unused.png localZOrder=5
    Button pressedSpriteFrameEnabled=true normalSpriteFrame=face.png localZOrderOverridden=true
    Button normalSpriteFrame=lost.png localZOrder=7
)");
    ASSERT_TRUE(panel);
    // A disabled frame is not even loaded: the file exists, but the cache has not seen it.
    EXPECT_EQ(textures().find("unused.png"), nullptr);
    EXPECT_EQ(child<Button>(panel, 0).getZOrder(), 0);
    EXPECT_EQ(child<Button>(panel, 1).getContentSize(), (Size{60, 30}));
    EXPECT_EQ(child<Button>(panel, 2).getZOrder(), 7);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("lost.png")));
}

TEST_F(LayoutLoadingTest, ShadowAndOutlineApplyWithTheirLastProperty) {
    // A shadow is applied on reaching shadowBlurRadius and an outline on reaching outlineSize,
    // with the values gathered so far. The first text has no outlineSize, so it gets no outline.
    // The second gives just the size and takes its colour and opacity, (5, 6, 7, 8), from what the
    // loader kept from the first.
    Panel* panel = open(R"(
Panel
    Text shadowEnabled=true shadowColor=#010203 shadowOpacity=4 shadowOffset=1,-2 shadowBlurRadius=0
        outlineEnabled=true outlineColor=#050607 outlineOpacity=8 textHorizontalAlignment=right
    Text shadowEnabled=false shadowBlurRadius=3 outlineSize=2
)");
    ASSERT_TRUE(panel);
    const Label& first = child<Text>(panel, 0).getLabel();
    EXPECT_EQ(first.getPaint().shadowColor, Color4(1, 2, 3, 4));
    EXPECT_EQ(first.getPaint().shadowOffset, (Vec2{1, -2}));
    EXPECT_EQ(first.getFormat().outlineWidth, 0);
    EXPECT_EQ(first.getFormat().horizontalAlignment, HorizontalAlignment::Right);
    const Label& second = child<Text>(panel, 1).getLabel();
    EXPECT_EQ(second.getPaint().shadowColor.a, 0);
    EXPECT_EQ(second.getPaint().outlineColor, Color4(5, 6, 7, 8));
    EXPECT_EQ(second.getFormat().outlineWidth, 2);

    // Unlike a missing handler or picture, a value outside the allowed words makes the whole
    // layout fail.
    EXPECT_EQ(open("Text overflow=spill"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("overflow takes wrap or shrink")));
}

TEST_F(LayoutLoadingTest, SizesReachClipsListsAndPercentWidgets) {
    // The percent types come last on their line and still decide how the position and size before
    // them are read.
    Panel* panel = add(open(R"(
Panel contentSize=100,100
    Widget position=25,50 contentSize=50,10 sizeType=percent positionType=percent
    ClippingRectangle contentSize=30,40
    ListView contentSize=80,20 direction=horizontal itemsMargin=5
        Widget contentSize=50%,100%
        Widget contentSize=50%,100%
)"));
    panel->setContentSize({200, 300});
    // After resizing, 50 and 10 percent give a size of 100 by 30, and 25 and 50 percent a position
    // of (50, 150). The widget is centred on that point, so its box starts at 50 - 50 = 0 and 150
    // - 15 = 135.
    EXPECT_EQ(child<Widget>(panel, 0).getBoundingBox(), Rect(0, 135, 100, 30));
    const auto& clip = child<ClippingRectangleNode>(panel, 1);
    // A content size given in the layout also sets the region that is clipped.
    EXPECT_EQ(clip.getClippingRegion(), Rect(0, 0, 30, 40));
    EXPECT_EQ(clip.getContentSize(), (Size{30, 40}));
    // Each child takes half of the list's 80 points, so the second starts at 40 plus the margin of
    // 5.
    EXPECT_EQ(child<Widget>(&child<ListView>(panel, 2), 1).getBoundingBox().left(), 45);
}

} // namespace
} // namespace test
