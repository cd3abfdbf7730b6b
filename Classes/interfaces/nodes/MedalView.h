#pragma once

#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// A medal with a player's rating beside it.
class MedalView : public engine::Widget, public qx::LayoutBound {
public:
    static MedalView* create() { return qx::createInstance<MedalView>(); }

    MedalView* setMedal(int medal);

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Text* amountLabel_ = nullptr;
    engine::Sprite* iconSprite_ = nullptr;
};

} // namespace vorlisk
