/*
 * Sets the waiting sprite spinning once the layout is loaded, provided the layout has bound one.
 */
#include "interfaces/dialogs/WaitingDialog.h"

#include "common/Motions.h"

namespace vorlisk {

bool WaitingDialog::bindMember(const MemberBinding& binding) {
    return binding.to("waitingSprite", waitingSprite_);
}

void WaitingDialog::onNodeLoaded() {
    if (waitingSprite_) {
        waitingSprite_->runAction(createSpin());
    }
}

} // namespace vorlisk
