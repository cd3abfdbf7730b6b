/*
 * Fills one achievement row and passes on presses of its claim button. The setters can be chained,
 * and they share that button: setTrophy decides whether it is visible, setProgress whether it is
 * enabled. The row claims nothing itself, so after a claim its owner has to set the new level and
 * progress.
 */
#include "interfaces/nodes/AchievementItem.h"

#include "common/SoundManager.h"
#include "engine/core/Format.h"
#include "interfaces/nodes/ProgressBar.h"

namespace vorlisk {

AchievementItem* AchievementItem::setTrophy(int level) {
    int step = 0;
    for (engine::Sprite* trophy : trophySprites_) {
        // With level 2 the first two trophies are shown as earned and the third as empty.
        trophy->setSpriteFrameName(step++ < level ? "achievement_trophy_earn.png"
                                                  : "achievement_trophy_emty.png");
    }
    // The button and the claimed mark exclude each other: level 2 shows the button, level 3 the
    // mark.
    claimButton_->setVisible(level < Steps);
    claimedSprite_->setVisible(level >= Steps);
    return this;
}

AchievementItem* AchievementItem::setReward(AchievementType type, int amount) {
    const bool isGold = type == AchievementType::Gold;
    // For any other type the row keeps its previous reward.
    if (!ENGINE_ASSERT(isGold || type == AchievementType::Exp)) {
        return this;
    }
    moneySprite_->setVisible(isGold);
    experienceLabel_->setVisible(!isGold);
    if (isGold) {
        moneyLabel_->setString(std::to_string(amount));
    } else {
        experienceLabel_->setString(engine::format("EXP: %d", amount));
    }
    return this;
}

AchievementItem* AchievementItem::setTitle(const std::string& text) {
    titleLabel_->setString(text);
    return this;
}

AchievementItem* AchievementItem::setDescription(const std::string& text) {
    descriptionLabel_->setString(text);
    return this;
}

AchievementItem* AchievementItem::setProgress(int progress, int requirement) {
    showProgress({progressBackgroundSprite_, progressSprite_, progressLabel_}, progress,
                 requirement);
    // Reaching the requirement exactly is enough: 10 of 10 enables the button, 9 of 10 does not.
    claimButton_->setEnabled(progress >= requirement);
    return this;
}

AchievementItem* AchievementItem::setCallback(std::function<void()> callback) {
    callback_ = std::move(callback);
    return this;
}

bool AchievementItem::bindMember(const MemberBinding& binding) {
    // The number in the name is the order in which setTrophy fills the trophies.
    return binding.to("trophySprite0", trophySprites_[0]) ||
           binding.to("trophySprite1", trophySprites_[1]) ||
           binding.to("trophySprite2", trophySprites_[2]) ||
           binding.to("moneySprite", moneySprite_) || binding.to("moneyLabel", moneyLabel_) ||
           binding.to("experienceLabel", experienceLabel_) ||
           binding.to("titleLabel", titleLabel_) ||
           binding.to("descriptionLabel", descriptionLabel_) ||
           binding.to("progressBackgroundSprite", progressBackgroundSprite_) ||
           binding.to("progressSprite", progressSprite_) ||
           binding.to("progressLabel", progressLabel_) || binding.to("claimButton", claimButton_) ||
           binding.to("claimedSprite", claimedSprite_);
}

bool AchievementItem::bindHandler(const HandlerBinding& binding) {
    return binding.to("onClaimButtonPressed", &AchievementItem::onClaimButtonPressed);
}

void AchievementItem::onClaimButtonPressed() {
    playSound(sound::Button);
    // Without a callback the press only makes its sound.
    if (callback_) {
        callback_();
    }
}

} // namespace vorlisk
