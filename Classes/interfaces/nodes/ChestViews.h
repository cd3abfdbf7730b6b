#pragma once

#include "QXLayoutBound.h"
#include "common/ListensOnStage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "interfaces/nodes/IChestView.h"

namespace vorlisk {

class Chest;

/// What the three chests of the home screen share: the picture that stirs while the chest can be
/// opened, and the way from a press to the delivery of an item.
class ChestView : public ListensOnStage<engine::Widget>, public IChestView, public qx::LayoutBound {
public:
    bool init() override;
    void onEnter() override;

    /// Shows what the chest manager holds now.
    virtual void updateState() = 0;
    void playAnimation();
    void stopAnimation();

protected:
    struct Kind {
        const char* chestName;
        const char* analyticsLabel;
        const char* idleAnimation;
        const char* restingFrame;
    };

    explicit ChestView(const Kind& kind) : kind_(kind) {}

    bool bindMember(const MemberBinding& binding) override;

    /// Uses the chest up, and then calls `revealItem`, or shows what `claimItem` gives.
    virtual void open() = 0;
    /// Draws the item and claims it at once. What it returns shows the item.
    std::function<void()> claimItem();
    void revealItem();

    void setAnimated(bool animated);
    /// A child whose actions and schedules go on under dialogs.
    engine::Node* addRunningNode();

private:
    bool bindHandler(const HandlerBinding& binding) override;
    void onPressed();
    const Chest& getChest() const;

    Kind kind_;
    engine::Sprite* chestSprite_ = nullptr;
    engine::Node* animationNode_ = nullptr;
};

/// The chest that opens every four hours, with its countdown.
class FreeChestView : public ChestView {
public:
    static FreeChestView* create() { return qx::createInstance<FreeChestView>(); }
    static FreeChestView* openNode() { return qx::openLayout<FreeChestView>("free_chest_view"); }

    FreeChestView();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateState() override;

private:
    bool bindMember(const MemberBinding& binding) override;
    void onNodeLoaded() override { updateState(); }
    void open() override;

    engine::Text* timeLabel_ = nullptr;
    engine::Text* openLabel_ = nullptr;
    engine::Node* timerNode_ = nullptr;
};

/// The chest that winning stars open, with a bar of those collected.
class WinnerChestView : public ChestView {
public:
    static WinnerChestView* create() { return qx::createInstance<WinnerChestView>(); }
    static WinnerChestView* openNode() {
        return qx::openLayout<WinnerChestView>("winner_chest_view");
    }

    WinnerChestView();

    bool init() override;
    void updateState() override;

private:
    bool bindMember(const MemberBinding& binding) override;
    void open() override;

    engine::Sprite* fillSprite_ = nullptr;
    engine::Text* progressLabel_ = nullptr;
};

/// The chests that open after a rewarded video, with the number held.
class LuxuryChestView : public ChestView {
public:
    static LuxuryChestView* create() { return qx::createInstance<LuxuryChestView>(); }
    static LuxuryChestView* openNode() { return qx::openLayout<LuxuryChestView>("ads_chest_view"); }

    LuxuryChestView();

    bool init() override;
    void updateState() override;

private:
    bool bindMember(const MemberBinding& binding) override;
    void open() override;

    engine::Sprite* amountSprite_ = nullptr;
    engine::Text* amountLabel_ = nullptr;
};

} // namespace vorlisk
