#pragma once

#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <array>

namespace vorlisk {

class Character;

/// A player's card: the name, the character's head, and a star for each round won.
class BattlePlayerView : public engine::Widget, public qx::LayoutBound {
public:
    static BattlePlayerView* create() { return qx::createInstance<BattlePlayerView>(); }
    static BattlePlayerView* openNode() {
        return qx::openLayout<BattlePlayerView>("battle_player_view");
    }

    BattlePlayerView* setDisplayName(const std::string& name);
    BattlePlayerView* setCharacter(const Character& character);
    BattlePlayerView* setStar(int count);
    /// For the opponent: red, and shaped for the right edge.
    BattlePlayerView* setMirrored(bool mirrored);

    /// Comes to its place from beyond its edge of the window.
    void slideIn();

private:
    static constexpr int MaxStars = 2;

    bool bindMember(const MemberBinding& binding) override;

    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Widget* inverseLayer_ = nullptr;
    engine::Sprite* characterSprite_ = nullptr;
    engine::Text* nameLabel_ = nullptr;
    std::array<engine::Sprite*, MaxStars> starSprites_{};
};

} // namespace vorlisk
