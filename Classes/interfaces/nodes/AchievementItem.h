#pragma once

#include "QXLayoutBound.h"
#include "common/Achievement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// A list row that shows where the player stands in one achievement.
class AchievementItem : public engine::Widget, public qx::LayoutBound {
public:
    /// Each is marked by a trophy.
    static constexpr int Steps = 3;

    static AchievementItem* create() { return qx::createInstance<AchievementItem>(); }
    static AchievementItem* openNode() {
        return qx::openLayout<AchievementItem>("achievement_item");
    }

    /// The level is the number of steps done.
    AchievementItem* setTrophy(int level);
    AchievementItem* setReward(AchievementType type, int amount);
    AchievementItem* setTitle(const std::string& text);
    AchievementItem* setDescription(const std::string& text);
    /// Enables the claim button once the requirement is met.
    AchievementItem* setProgress(int progress, int requirement);
    /// Runs when the claim button is pressed.
    AchievementItem* setCallback(std::function<void()> callback);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onClaimButtonPressed();

    std::array<engine::Sprite*, Steps> trophySprites_{};
    engine::Sprite* moneySprite_ = nullptr;
    engine::Text* moneyLabel_ = nullptr;
    engine::Text* experienceLabel_ = nullptr;
    engine::Text* titleLabel_ = nullptr;
    engine::Text* descriptionLabel_ = nullptr;
    engine::Sprite* progressBackgroundSprite_ = nullptr;
    engine::Scale9Sprite* progressSprite_ = nullptr;
    engine::Text* progressLabel_ = nullptr;
    engine::Button* claimButton_ = nullptr;
    engine::Sprite* claimedSprite_ = nullptr;
    std::function<void()> callback_;
};

} // namespace vorlisk
