/*
 * Turns a scrolling list into pages that come to rest centred in the view. Page numbers become
 * scroll offsets through the item centres, and both the range and the resting place after a drag
 * follow from those offsets. Each public move checks its index first, because the offset lookup
 * itself does not.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {
namespace {

/// A flick chooses the page that it would have reached in this time.
constexpr float FlickReachSeconds = 0.15f;
/// From this many points a second on, a flick always goes on to the next page.
constexpr float TurningSpeed = 250;

} // namespace

PageView* PageView::create() {
    return makeInitialized<PageView>();
}

bool PageView::init() {
    if (!ListView::init()) {
        return false;
    }
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
    return true;
}

void PageView::setCurrentPageIndex(int index) {
    if (hasPage(index)) {
        jumpTo(getOffsetOf(index));
    }
}

void PageView::scrollToPage(int index, float seconds, Pace pace) {
    if (hasPage(index)) {
        scrollTo(getOffsetOf(index), seconds, pace);
    }
}

void PageView::remedyLayoutParameter(Widget* page) {
    page->setContentSize(getContentSize());
}

// Runs from the first page centred to the last, so clamping to it never leaves an end page off
// centre.
ScrollView::Range PageView::measureRange(float) const {
    return hasPage(0) ? Range{getOffsetOf(0), getOffsetOf(getPageCount() - 1)} : Range{};
}

void PageView::settle(float velocity) {
    if (!hasPage(0)) {
        ListView::settle(velocity);
        return;
    }
    int page = findPageNear(getOffset() + (hasInertia() ? velocity * FlickReachSeconds : 0));
    const bool liesBehind = (getOffsetOf(page) - getOffset()) * velocity < 0;
    // With pages at 0 and 400, a flick of 300 at offset 30 reaches 75, nearest to page 0. That
    // lies behind, so page 1 is taken.
    if (liesBehind && std::abs(velocity) >= TurningSpeed) {
        page += velocity > 0 ? 1 : -1;
    }
    scrollToPage(std::clamp(page, 0, getPageCount() - 1));
}

float PageView::getOffsetOf(int page) const {
    // A page centred at 600 in a view 400 long gives 400.
    return getItemCenters()[static_cast<std::size_t>(page)] - getLengthOf(getContentSize()) / 2;
}

int PageView::findPageNear(float offset) const {
    const auto distanceTo = [&](int page) { return std::abs(getOffsetOf(page) - offset); };
    int nearest = NoPage;
    for (int page = 0; page < getPageCount(); ++page) {
        if (nearest == NoPage || distanceTo(page) < distanceTo(nearest)) {
            nearest = page;
        }
    }
    return nearest;
}

} // namespace engine
