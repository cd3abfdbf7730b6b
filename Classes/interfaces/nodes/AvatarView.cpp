#include "interfaces/nodes/AvatarView.h"

#include "common/Pictures.h"

namespace vorlisk {

AvatarView* AvatarView::setData(const std::string& avatar) {
    backgroundSprite_->removeAllChildren();
    if (Node* picture = getAvatarFromString(avatar, backgroundSprite_)) {
        // It was placed for the frame's parent, and goes into the frame itself.
        picture->setPosition(picture->getPosition() - backgroundSprite_->getPosition() +
                             backgroundSprite_->getContentSize().center());
        backgroundSprite_->addChild(picture);
    }
    return this;
}

bool AvatarView::bindMember(const MemberBinding& binding) {
    return binding.to("backgroundSprite", backgroundSprite_);
}

} // namespace vorlisk
