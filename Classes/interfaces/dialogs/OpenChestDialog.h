#pragma once

#include "common/Chest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PageView.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

/// Reveals an item that has already been drawn: the chest bursts open, and a strip of all that it
/// holds spins and comes to rest on the item. A tap outside the strip skips the rest of the show.
class OpenChestDialog : public BaseDialog {
public:
    /// The particle effect that greets the reward.
    static constexpr const char* SparklesFile = "particle/panacea_effect.plist";

    static OpenChestDialog* create() { return qx::createInstance<OpenChestDialog>(); }
    static OpenChestDialog* openNode() {
        return qx::openLayout<OpenChestDialog>("open_chest_dialog");
    }

    OpenChestDialog* setChest(const Chest& chest);
    /// The index among the chest's items.
    OpenChestDialog* setRewardItem(std::size_t index);
    /// The show begins when the dialog enters the stage, and ends by hiding it.
    OpenChestDialog* runAnimation();

private:
    bool bindMember(const MemberBinding& binding) override;
    void onNodeLoaded() override;

    void playChestAnimation();
    void darken();
    void lightUp();
    void startLottery();
    void addRound();
    void spin();
    int findRewardPage() const;
    void stop();
    engine::TimedAction* createReveal();
    void addSparkles();

    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Sprite* topArrowSprite_ = nullptr;
    engine::Sprite* bottomArrowSprite_ = nullptr;
    engine::Sprite* chestSprite_ = nullptr;
    engine::PageView* pageView_ = nullptr;

    std::optional<Chest> chest_;
    std::size_t rewardIndex_ = 0;
    int sweepsDone_ = 0;
    int targetSweeps_ = 0;
    bool stopping_ = false;
};

} // namespace vorlisk
