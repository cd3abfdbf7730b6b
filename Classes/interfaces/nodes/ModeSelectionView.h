#pragma once

#include "QXLayoutBound.h"
#include "common/GameTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

namespace vorlisk {

/// The home screen's pager of game modes. PvP is the only one on offer so far.
class ModeSelectionView : public engine::Widget, public qx::LayoutBound {
public:
    using ModeCallback = std::function<void(GameMode mode)>;

    static ModeSelectionView* create() { return qx::createInstance<ModeSelectionView>(); }

    /// Called when the button on the page that is shown is pressed.
    ModeSelectionView* setModeCallback(ModeCallback callback);
    /// Of the page that is shown.
    GameMode getMode() const;

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;

    void onLeftButtonPressed() { turnTo(pageIndex_ - 1); }
    void onRightButtonPressed() { turnTo(pageIndex_ + 1); }
    void onModeButtonPressed(GameMode mode);
    void turnTo(int pageIndex);
    void updateArrowState();

    int pageIndex_ = 0;
    ModeCallback modeCallback_;
    engine::Button* leftButton_ = nullptr;
    engine::Button* rightButton_ = nullptr;
    engine::PageView* pageView_ = nullptr;
};

} // namespace vorlisk
