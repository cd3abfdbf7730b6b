/*
 * Shows one character as a tile that can be pressed. The character's type picks the badges, the
 * bought mark is set separately, and a press goes to the callback.
 */
#include "interfaces/nodes/CharacterItem.h"

#include "common/Character.h"
#include "engine/core/Assert.h"

namespace vorlisk {

CharacterItem* CharacterItem::setCharacter(const Character& character) {
    using enum CharacterType;
    const CharacterType type = character.getType();
    // The result is not used, so the tile is filled in either case.
    ENGINE_ASSERT(type >= Gold && type <= SecondInvite);
    avatarSprite_->setSpriteFrameName(character.getHeadPic());
    // Each type but Gold has the crown, and at most one of the next three badges joins it: Invite
    // adds free, LuxuryChest adds vip, Video adds new.
    crownSprite_->setVisible(type != Gold);
    freeSprite_->setVisible(type == Invite || type == SecondInvite);
    vipSprite_->setVisible(type == WinnerChest || type == LuxuryChest);
    newSprite_->setVisible(type == Video);
    return this;
}

CharacterItem* CharacterItem::setBought(bool bought) {
    checkSprite_->setVisible(bought);
    return this;
}

CharacterItem* CharacterItem::setCallback(std::function<void()> callback) {
    callback_ = std::move(callback);
    return this;
}

CharacterItem* CharacterItem::setBackgroundScale(float scale) {
    // Scales the background sprite and leaves the item's own scale alone.
    backgroundSprite_->setScale(scale);
    return this;
}

bool CharacterItem::bindMember(const MemberBinding& binding) {
    return binding.to("backgroundSprite", backgroundSprite_) ||
           binding.to("avatarSprite", avatarSprite_) || binding.to("crownSprite", crownSprite_) ||
           binding.to("vipSprite", vipSprite_) || binding.to("newSprite", newSprite_) ||
           binding.to("freeSprite", freeSprite_) || binding.to("checkSprite", checkSprite_);
}

bool CharacterItem::bindHandler(const HandlerBinding& binding) {
    return binding.to("onPressed", &CharacterItem::onPressed);
}

void CharacterItem::onPressed() {
    if (callback_) {
        callback_();
    }
}

} // namespace vorlisk
