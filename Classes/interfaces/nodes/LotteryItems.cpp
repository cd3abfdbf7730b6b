/*
 * Fills the two kinds of lottery page, one with gold and one with a character. The setters write
 * to nodes bound from the layout, so a page has to come from openNode before they are called, and
 * they return the page for chaining.
 */
#include "interfaces/nodes/LotteryItems.h"

#include "common/Character.h"
#include "engine/core/Format.h"
#include "interfaces/nodes/SelectionCharacterView.h"

namespace vorlisk {

// An amount of 50 gives "Gold_50.png", so the atlas needs a frame for the exact number.
std::string getGoldFrameName(int gold) {
    return engine::format("Gold_%d.png", gold);
}

LotteryMoneyItem* LotteryMoneyItem::setAmount(int gold) {
    moneySprite_->setSpriteFrameName(getGoldFrameName(gold));
    amountLabel_->setString(std::to_string(gold));
    return this;
}

bool LotteryMoneyItem::bindMember(const MemberBinding& binding) {
    return binding.to("moneySprite", moneySprite_) || binding.to("amountLabel", amountLabel_);
}

LotteryCharacterItem* LotteryCharacterItem::setCharacter(const Character& character) {
    characterView_->setCharacter(character);
    nameLabel_->setString(character.getName());
    return this;
}

bool LotteryCharacterItem::bindMember(const MemberBinding& binding) {
    return binding.to("characterView", characterView_) || binding.to("nameLabel", nameLabel_);
}

} // namespace vorlisk
