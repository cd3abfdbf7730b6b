/*
 * Declares the ranking dialog. A caller opens the node, hands it a Rank and shows it; setRank does
 * its work through the small label setters, which can also be called on their own.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

struct Rank;

/// Stands before a ranking match: the player's rank between its neighbours, and what a win pays.
class RankingDialog : public BaseDialog {
public:
    static RankingDialog* create() { return qx::createInstance<RankingDialog>(); }
    static RankingDialog* openNode() { return qx::openLayout<RankingDialog>("ranking_dialog"); }

    // Reads the rank during the call and keeps no reference to it, so call it again when the rank
    // has changed. Returns the dialog for chaining.
    RankingDialog* setRank(const Rank& rank);

    /// These three take the lowest rating that holds the rank.
    void setPreviousRank(int rating) { previousRankLabel_->setString(std::to_string(rating)); }
    void setCurrentRank(int rating) { currentRankLabel_->setString(std::to_string(rating)); }
    void setNextRank(int rating) { nextRankLabel_->setString(std::to_string(rating)); }
    void setExp(int exp);
    void setMoney(int gold) { moneyLabel_->setString(std::to_string(gold)); }

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;

    void onCloseButtonPressed() { clickAndClose(); }
    void onPlayButtonPressed();
    void onHistoryButtonPressed();
    void onLeaderboardButtonPressed();

    // Null until bindMember matches them with the layout's names. The setters above use them
    // directly, so they may run only after that.
    engine::Sprite* effectSprite_ = nullptr;
    engine::Sprite* previousRankSprite_ = nullptr;
    engine::Sprite* currentRankSprite_ = nullptr;
    engine::Sprite* nextRankSprite_ = nullptr;
    engine::Text* rankTitleLabel_ = nullptr;
    engine::Text* previousRankLabel_ = nullptr;
    engine::Text* currentRankLabel_ = nullptr;
    engine::Text* nextRankLabel_ = nullptr;
    engine::Text* expLabel_ = nullptr;
    engine::Text* moneyLabel_ = nullptr;
};

} // namespace vorlisk
