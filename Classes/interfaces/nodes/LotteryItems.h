#pragma once

#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace vorlisk {

class Character;
class SelectionCharacterView;

/// The name of the frame that pictures so much gold. Every amount that a chest gives has one.
std::string getGoldFrameName(int gold);

/// A page of the lottery that shows an amount of gold.
class LotteryMoneyItem : public engine::Widget, public qx::LayoutBound {
public:
    static LotteryMoneyItem* create() { return qx::createInstance<LotteryMoneyItem>(); }
    static LotteryMoneyItem* openNode() {
        return qx::openLayout<LotteryMoneyItem>("lottery_money_item");
    }

    LotteryMoneyItem* setAmount(int gold);

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Sprite* moneySprite_ = nullptr;
    engine::Text* amountLabel_ = nullptr;
};

/// A page of the lottery that shows a character.
class LotteryCharacterItem : public engine::Widget, public qx::LayoutBound {
public:
    static LotteryCharacterItem* create() { return qx::createInstance<LotteryCharacterItem>(); }
    static LotteryCharacterItem* openNode() {
        return qx::openLayout<LotteryCharacterItem>("lottery_character_item");
    }

    LotteryCharacterItem* setCharacter(const Character& character);

private:
    bool bindMember(const MemberBinding& binding) override;

    SelectionCharacterView* characterView_ = nullptr;
    engine::Text* nameLabel_ = nullptr;
};

} // namespace vorlisk
