/*
 * Starts the spin once the layout is loaded; a layout without a waitingSprite simply gets no
 * motion.
 */
#include "interfaces/nodes/WaitingView.h"

#include "common/Motions.h"

namespace vorlisk {

bool WaitingView::bindMember(const MemberBinding& binding) {
    return binding.to("waitingSprite", waitingSprite_);
}

void WaitingView::onNodeLoaded() {
    if (waitingSprite_) {
        waitingSprite_->runAction(createSpin());
    }
}

} // namespace vorlisk
