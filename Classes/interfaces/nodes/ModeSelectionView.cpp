/*
 * Keeps the pager, its arrows and the current mode in step through pageIndex_. Arrows change it
 * through turnTo, swipes through the scroll listener, and both then refresh the arrows. A press on
 * a page reaches the mode callback only if that page is the current one.
 */
#include "interfaces/nodes/ModeSelectionView.h"

#include "common/SoundManager.h"
#include "interfaces/nodes/ModeButton.h"

namespace vorlisk {
namespace {

// Indexed by page, so its order must match the order in which onNodeLoaded adds the pages.
constexpr GameMode ModeOfPage[] = {GameMode::Pvp, GameMode::Ranking};
// Bounds both turnTo and the arrows, and has to grow with each page added. At 0 neither arrow
// shows, since 0 is neither above nor below it.
constexpr int LastModePage = 0;

} // namespace

ModeSelectionView* ModeSelectionView::setModeCallback(ModeCallback callback) {
    modeCallback_ = std::move(callback);
    return this;
}

GameMode ModeSelectionView::getMode() const {
    return ModeOfPage[pageIndex_];
}

bool ModeSelectionView::bindMember(const MemberBinding& binding) {
    return binding.to("leftButton", leftButton_) || binding.to("rightButton", rightButton_) ||
           binding.to("pageView", pageView_);
}

bool ModeSelectionView::bindHandler(const HandlerBinding& binding) {
    return binding.to("onLeftButtonPressed", &ModeSelectionView::onLeftButtonPressed) ||
           binding.to("onRightButtonPressed", &ModeSelectionView::onRightButtonPressed);
}

void ModeSelectionView::onNodeLoaded() {
    pageView_->addPage(ModeButton::openNode("mode_pvp_button")->setResultCallback([this] {
        onModeButtonPressed(GameMode::Pvp);
    }));
    pageView_->setDirection(engine::PageView::Direction::Horizontal);
    pageView_->setBounceEnabled(true);
    pageView_->setScrollListener([this](auto) {
        pageIndex_ = pageView_->getCurrentPageIndex();
        updateArrowState();
    });
    updateArrowState();
}

// A page that is not the current one may still be touched in mid-scroll, so its press is dropped
// without a sound.
void ModeSelectionView::onModeButtonPressed(GameMode mode) {
    if (mode != getMode()) {
        return;
    }
    playSound(sound::Button);
    if (modeCallback_) {
        modeCallback_(mode);
    }
}

// The click sounds even when there is no page to turn to. The index is set before the arrows are
// refreshed, as they are worked out from it.
void ModeSelectionView::turnTo(int pageIndex) {
    playSound(sound::Button);
    if (pageIndex >= 0 && pageIndex <= LastModePage) {
        pageIndex_ = pageIndex;
        pageView_->scrollToPage(pageIndex);
        updateArrowState();
    }
}

void ModeSelectionView::updateArrowState() {
    leftButton_->setVisible(pageIndex_ > 0);
    rightButton_->setVisible(pageIndex_ < LastModePage);
}

} // namespace vorlisk
