#pragma once

#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// A player's name and score, in a top corner of the match screen.
class PlayerInfoView : public engine::Widget, public qx::LayoutBound {
public:
    static PlayerInfoView* create() { return qx::createInstance<PlayerInfoView>(); }
    static PlayerInfoView* openNode() { return qx::openLayout<PlayerInfoView>("player_info_view"); }

    PlayerInfoView* setDisplayName(const std::string& name);
    PlayerInfoView* setScore(int score);
    /// For the opponent: red, and shaped for the right corner.
    PlayerInfoView* setMirrored(bool mirrored);

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Widget* inverseLayer_ = nullptr;
    engine::Text* nameLabel_ = nullptr;
    engine::Text* scoreLabel_ = nullptr;
};

} // namespace vorlisk
