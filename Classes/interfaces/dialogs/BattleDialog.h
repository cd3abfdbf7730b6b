#pragma once

#include "common/GameTypes.h"
#include "interfaces/dialogs/DuelDialog.h"
#include "interfaces/nodes/Multilingual.h"

namespace vorlisk {

/// The result of a round or of the match, with what the match has paid. A tap anywhere closes it,
/// but not at first, when the player may still be tapping away at the round.
class BattleDialog : public DuelDialog<BattleDialog> {
public:
    static BattleDialog* create() { return qx::createInstance<BattleDialog>(); }
    static BattleDialog* openNode() { return qx::openLayout<BattleDialog>("battle_dialog"); }

    bool init() override;
    bool hitTest(engine::Vec2) const override { return closable_; }

    BattleDialog* setResult(MatchResult result);
    BattleDialog* setMyStar(int count);
    BattleDialog* setOpponentStar(int count);
    /// A reward is shown only once it has been set.
    BattleDialog* setExp(int amount) { return showReward(expLayer_, expLabel_, amount); }
    BattleDialog* setMoney(int amount) { return showReward(moneyLayer_, moneyLabel_, amount); }
    BattleDialog* setMedal(int amount) { return showReward(medalLayer_, medalLabel_, amount); }

private:
    bool bindMember(const MemberBinding& binding) override;
    void onNodeLoaded() override;

    void playVictoryAnimation();
    BattleDialog* showReward(engine::Widget* layer, engine::Text* label, int amount);
    void arrangeRewards();
    void becomeClosable();

    bool closable_ = false;
    engine::Sprite* victorySprite_ = nullptr;
    engine::Sprite* haloSprite_ = nullptr;
    MultilingualText* resultLabel_ = nullptr;
    engine::Sprite* rewardBackground_ = nullptr;
    engine::Widget* expLayer_ = nullptr;
    engine::Text* expLabel_ = nullptr;
    engine::Widget* moneyLayer_ = nullptr;
    engine::Text* moneyLabel_ = nullptr;
    engine::Widget* medalLayer_ = nullptr;
    engine::Text* medalLabel_ = nullptr;
    engine::Text* hintLabel_ = nullptr;
};

} // namespace vorlisk
