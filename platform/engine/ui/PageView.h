#pragma once

#include "engine/ui/ListView.h"

namespace engine {

/// A list that always comes to rest with one item, the current page, at its centre. It is
/// horizontal by default, and makes each page as large as itself.
class PageView : public ListView {
public:
    static constexpr int NoPage = -1;
    static constexpr float TurnSeconds = 0.45f;

    static PageView* create();
    bool init() override;
    std::string getDescription() const override { return "PageView"; }

    void addPage(Widget* page) { addItem(page); }

    /// The page nearest to the centre, also while the pages move; NoPage when there is none.
    int getCurrentPageIndex() const { return findPageNear(getOffset()); }
    /// Jumps to the page. Like `scrollToPage`, it ignores an index that has no page.
    void setCurrentPageIndex(int index);
    void scrollToPage(int index, float seconds = TurnSeconds, Pace pace = Pace::Decelerating);

protected:
    void remedyLayoutParameter(Widget* page) override;
    Range measureRange(float contentLength) const override;
    void settle(float velocity) override;

private:
    int getPageCount() const { return static_cast<int>(getItemCenters().size()); }
    bool hasPage(int index) const { return index >= 0 && index < getPageCount(); }
    float getOffsetOf(int page) const;
    int findPageNear(float offset) const;
};

} // namespace engine
