/*
 * Copies the player's profile from DataManager into the labels, the avatar and the medal. This
 * happens on entering the stage and again on replies to the user info request, so whatever
 * setLevel or setExp wrote by hand lasts only until the next refresh.
 */
#include "interfaces/nodes/UserInfoView.h"

#include "common/DataManager.h"
#include "engine/core/Format.h"
#include "interfaces/nodes/AvatarView.h"
#include "interfaces/nodes/MedalView.h"
#include "smartfox/requests/SFProfileRequests.h"

namespace vorlisk {

bool UserInfoView::init() {
    // The reply's content is ignored. The refresh reads DataManager, so new values show only if
    // they are stored there by then.
    listeners_.onReply<sf::UserInfoRequest>([this](const auto&) { updateUserInfo(); });
    return Widget::init();
}

void UserInfoView::onEnter() {
    ListensOnStage::onEnter();
    // Fills the view without waiting for a reply, and picks up changes made while it was off the
    // stage.
    updateUserInfo();
}

void UserInfoView::updateUserInfo() {
    const DataManager& profile = DataManager::getInstance();
    avatarView_->setData(profile.getAvatar());
    nameLabel_->setString(profile.getNickname());
    setLevel(profile.getLevel());
    medalView_->setMedal(profile.getMedal());
    setExp(profile.getExp(), profile.getMaxExp());
}

UserInfoView* UserInfoView::setLevel(int level) {
    levelLabel_->setString(std::to_string(level));
    return this;
}

UserInfoView* UserInfoView::setExp(int exp, int maxExp) {
    expLabel_->setString(engine::format("%d\n/\n%d", exp, maxExp));
    return this;
}

bool UserInfoView::bindMember(const MemberBinding& binding) {
    return binding.to("levelLabel", levelLabel_) || binding.to("expLabel", expLabel_) ||
           binding.to("nameLabel", nameLabel_) || binding.to("avatarView", avatarView_) ||
           binding.to("medalView", medalView_);
}

} // namespace vorlisk
