#pragma once

#include "QXLayoutBound.h"
#include "common/ListensOnStage.h"
#include "engine/ui/Text.h"

namespace vorlisk {

class AvatarView;
class MedalView;

/// The player's profile along the top of the home screen.
class UserInfoView : public ListensOnStage<engine::Widget>, public qx::LayoutBound {
public:
    static UserInfoView* create() { return qx::createInstance<UserInfoView>(); }
    static UserInfoView* openNode() { return qx::openLayout<UserInfoView>("user_info_view"); }

    bool init() override;
    void onEnter() override;

    void updateUserInfo();
    UserInfoView* setLevel(int level);
    /// The text has three lines, which a layout may run together into one.
    UserInfoView* setExp(int exp, int maxExp);

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Text* levelLabel_ = nullptr;
    engine::Text* expLabel_ = nullptr;
    engine::Text* nameLabel_ = nullptr;
    AvatarView* avatarView_ = nullptr;
    MedalView* medalView_ = nullptr;
};

} // namespace vorlisk
