#pragma once

#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace vorlisk {

class Character;

/// A cell of the character selection: a head, with badges that tell how the character is gained.
class CharacterItem : public engine::Widget, public qx::LayoutBound {
public:
    static CharacterItem* create() { return qx::createInstance<CharacterItem>(); }
    static CharacterItem* openNode() { return qx::openLayout<CharacterItem>("character_item"); }

    CharacterItem* setCharacter(const Character& character);
    CharacterItem* setBought(bool bought);
    /// Called on a press. The cell makes no sound of its own.
    CharacterItem* setCallback(std::function<void()> callback);
    /// The background is the rim that marks the chosen cell.
    CharacterItem* setBackgroundScale(float scale);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onPressed();

    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Sprite* avatarSprite_ = nullptr;
    engine::Sprite* crownSprite_ = nullptr;
    engine::Sprite* vipSprite_ = nullptr;
    engine::Sprite* newSprite_ = nullptr;
    engine::Sprite* freeSprite_ = nullptr;
    engine::Sprite* checkSprite_ = nullptr;
    std::function<void()> callback_;
};

} // namespace vorlisk
