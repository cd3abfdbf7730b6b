#pragma once

#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace vorlisk {

/// A player's picture in a round frame.
class AvatarView : public engine::Widget, public qx::LayoutBound {
public:
    static AvatarView* create() { return qx::createInstance<AvatarView>(); }

    /// Takes the base64 of a picture. Any other text leaves the frame as the layout drew it.
    AvatarView* setData(const std::string& avatar);

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Sprite* backgroundSprite_ = nullptr;
};

} // namespace vorlisk
