/*
 * Checks scrolling lists and pages by playing touches on a view in the middle of the window.
 * addView() fills a view with items that report their index in clicked, so a test can tell a
 * scroll from a click. pull() drags and waits with the finger down, which rules out a flick; the
 * test then sends the Ended phase itself. Where a view moves on by itself, comeToRest() steps
 * until it stops, and only then are exact offsets compared.
 */
#include "engine/render/ColorLayer.h"
#include "engine/ui/PageView.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using enum TouchPhase;

constexpr Vec2 ViewCenter{160, 240};

/// Views of 200 by 200 in the middle of the window, with white items of 200 by 50.
class ScrollTest : public EngineTest {
protected:
    template <class View>
    View* addView(int items) {
        View* view = add(View::create());
        view->setContentSize({200, 200});
        view->setPosition(ViewCenter);
        for (int index = 0; index < items; ++index) {
            Widget* item = Widget::create();
            item->setContentSize({200, 50});
            item->addChild(ColorLayer::create(White, {200, 50}));
            // The index is captured by value, as the loop variable is gone by the time of a click.
            item->setClickListener([this, index](Object*) { clicked.push_back(index); });
            view->addItem(item);
        }
        return view;
    }

    /// Leaves the finger down, and still for long enough to be no flick.
    static Vec2 pull(Vec2 by) {
        touch(Began, ViewCenter);
        touch(Moved, ViewCenter + by);
        // Half a second without movement lets the finger's speed fade. Released at once, the view
        // would glide on and the offset would not be exact.
        stepSeconds(0.5f);
        return ViewCenter + by;
    }

    static void comeToRest(const ScrollView* view) {
        ASSERT_TRUE(stepUntil([&] { return !view->isAutoScrolling(); }));
    }

    std::vector<int> clicked;
};

TEST_F(ScrollTest, ADragOnAnItemScrollsAndDoesNotClick) {
    auto* list = addView<ListView>(20);
    // The first 6 points decide that this is a drag and do not scroll, so 56 points give an offset
    // of 50.
    touch(Ended, pull({0, 56}));
    comeToRest(list);
    EXPECT_EQ(list->getOffset(), 50);
    EXPECT_THAT(clicked, ElementsAre());

    // Three points stay below that threshold, so this is a click. The finger is 10 below the
    // view's top edge at 340, and 10 + 50 falls into item 1, which spans 50 to 100.
    drag({160, 330}, {160, 333});
    EXPECT_EQ(list->getOffset(), 50);
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(ScrollTest, WhatIsClippedIsNeitherSeenNorTouched) {
    auto* list = addView<ListView>(20);
    // 20 points under the view's lower edge at 140. That is 220 from its top, where item 4 would
    // lie.
    const Vec2 below{160, 120};
    drawFrame();
    EXPECT_THAT(pixelAt({160, 145}), IsColor(White));
    EXPECT_THAT(pixelAt(below), IsColor(Black));
    tapAt(below);

    list->setClippingEnabled(false);
    drawFrame();
    EXPECT_THAT(pixelAt(below), IsColor(White));
    tapAt(below);
    // The first tap, made while clipping was on, has added nothing.
    EXPECT_THAT(clicked, ElementsAre(4));
}

TEST_F(ScrollTest, AFlickGlidesOnUntilAFingerCatchesIt) {
    auto* list = addView<ListView>(40);
    drag(ViewCenter, ViewCenter + Vec2{0, 90}, 6);
    stepSeconds(0.2f);
    // The finger itself accounts for less than 90, so the rest is the glide.
    EXPECT_GT(list->getOffset(), 150);

    const float caughtAt = list->getOffset();
    // A touch during a glide only stops it; the item under the finger is not clicked.
    tapAt(ViewCenter);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(list->getOffset(), caughtAt);
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(ScrollTest, GoesPastItsEndsOnlyWithBounceAndSpringsBack) {
    auto* list = addView<ListView>(6);
    const Vec2 finger = pull({0, -100});
    // Six items are 300 high in a view of 200, so offsets run from 0 to 100 and this pull goes
    // against the near end.
    EXPECT_EQ(list->getOffset(), 0);
    touch(Ended, finger);

    list->setBounceEnabled(true);
    pull({0, -100});
    // The view follows the finger past its end, but with resistance: less than the 94 points that
    // a free drag would give.
    EXPECT_THAT(list->getOffset(), testing::AllOf(testing::Lt(-20), testing::Gt(-80)));
    touch(Ended, finger);
    comeToRest(list);
    EXPECT_EQ(list->getOffset(), 0);

    drag(ViewCenter, ViewCenter + Vec2{0, 90}, 3);
    // The flick has to overshoot the far end at 100 first; otherwise coming to rest there would
    // prove no bounce.
    EXPECT_TRUE(stepUntil([&] { return list->getOffset() > 110; }));
    comeToRest(list);
    EXPECT_EQ(list->getOffset(), 100);
}

TEST_F(ScrollTest, SurvivesLosingItsItemsInTheMiddleOfADrag) {
    auto* list = addView<ListView>(20);
    const Vec2 finger = pull({0, 80});
    // The touch that began on an item is still in progress when that item goes.
    list->removeAllItems();
    touch(Ended, finger);
    EXPECT_EQ(list->getOffset(), 0);

    Widget* tall = Widget::create();
    tall->setContentSize({200, 900});
    list->addItem(tall);
    pull({0, 36});
    // 36 less the threshold of 6: nothing of the interrupted drag is left over.
    EXPECT_EQ(list->getOffset(), 30);
}

TEST_F(ScrollTest, PagesSnapAndAFlickTurnsOne) {
    EXPECT_EQ(PageView::create()->getCurrentPageIndex(), PageView::NoPage);
    auto* pages = addView<PageView>(3);
    pages->setInertiaEnabled(false);
    const auto restingPage = [&] {
        comeToRest(pages);
        const int page = pages->getCurrentPageIndex();
        // at() throws for an index outside the children, so a page that does not exist fails the
        // test here.
        EXPECT_EQ(centerOf(*pages->getChildren().at(std::size_t(page))), ViewCenter);
        return page;
    };

    // 60 points are less than half of a page of 200, so the view returns. The 130 below are more
    // than half and turn it.
    touch(Ended, pull({-60, 0}));
    EXPECT_EQ(restingPage(), 0);
    touch(Ended, pull({-130, 0}));
    EXPECT_EQ(restingPage(), 1);
    // Far less than half a page, but fast, which is enough to turn one even with inertia off. The
    // same flick on the last page has nowhere to go.
    drag(ViewCenter, ViewCenter - Vec2{40, 0}, 3);
    EXPECT_EQ(restingPage(), 2);
    drag(ViewCenter, ViewCenter - Vec2{40, 0}, 3);
    EXPECT_EQ(restingPage(), 2);
}

TEST_F(ScrollTest, TheEndOfOneScrollCanStartTheNext) {
    auto* pages = addView<PageView>(9);
    std::vector<int> stops;
    pages->setScrollListener([&](ScrollView::ScrollEvent event) {
        if (event == ScrollView::ScrollEvent::AutoScrollEnded) {
            stops.push_back(pages->getCurrentPageIndex());
            // The new scroll is started from inside the end event of the old one, so finishing the
            // old one must not cancel it. Stopping after two keeps the chain from going on for
            // ever.
            if (stops.size() == 1) {
                pages->scrollToStart(0.2f);
            } else if (stops.size() == 2) {
                pages->scrollToPage(6, 6);
            }
        }
    });
    pages->scrollToEnd(0.2f);

    // Exactly the two scrolls of 0.2 seconds; the third has just begun.
    stepSeconds(0.4f);
    EXPECT_THAT(stops, ElementsAre(8, 0));
    stepSeconds(3);
    // Page 6 is at 6 * 200 = 1200. At half of the six seconds an even speed would have reached
    // only 600.
    EXPECT_GT(pages->getOffset(), 0.8f * 1200) << "It should slow down towards the end";
    stepSeconds(2.9f);
    EXPECT_THAT(stops, ElementsAre(8, 0));
    stepSeconds(0.1f);
    EXPECT_THAT(stops, ElementsAre(8, 0, 6));
}

} // namespace
} // namespace test
