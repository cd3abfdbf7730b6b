/*
 * Places the children one after another along the scrolling direction and remembers the centre of
 * each. Adding an item, removing one or changing the margin runs `layOut`, which recomputes all
 * places from the start and then sets the scroll range.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

ListView* ListView::create() {
    return makeInitialized<ListView>();
}

void ListView::addItem(Widget* item) {
    addChild(item);
    layOut();
}

void ListView::removeAllItems() {
    removeAllChildren();
    jumpTo(0);
}

void ListView::removeChild(Node* child, bool cleanUp) {
    ScrollView::removeChild(child, cleanUp);
    layOut();
}

void ListView::setItemsMargin(float margin) {
    itemsMargin_ = margin;
    layOut();
}

void ListView::layOut() {
    itemCenters_.clear();
    float length = 0;
    for (Node* item : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(item)) {
            remedyLayoutParameter(widget);
        }
        const Size size = item->getContentSize();
        // There is no margin before the first item. Lengths 40 and 60 with margin 10 start at 0
        // and 50, giving centres 20 and 80 and a total of 110.
        const float start = itemCenters_.empty() ? 0 : length + itemsMargin_;
        length = start + getLengthOf(size);
        itemCenters_.push_back((start + length) / 2);
        // Shifted by the anchor's distance from the centre, so that items line up whatever their
        // anchor.
        item->setPosition(getContentPoint(itemCenters_.back()) +
                          size.at(item->getAnchorPoint() - anchor::Center));
    }
    setRange(measureRange(length));
}

ScrollView::Range ListView::measureRange(float contentLength) const {
    // Content of 110 in a view of 80 scrolls by 30; content that fits doesn't scroll.
    return {0, std::max(0.0f, contentLength - getLengthOf(getContentSize()))};
}

} // namespace engine
