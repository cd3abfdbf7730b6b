/*
 * Binds the gift box's icon and press from its layout, and answers a press with a click and a
 * translated notice, changing no state.
 */
#include "interfaces/nodes/DailyGiftView.h"

#include "common/SoundManager.h"
#include "common/Texts.h"
#include "interfaces/dialogs/PopupDialog.h"

namespace vorlisk {

bool DailyGiftView::bindMember(const MemberBinding& binding) {
    return binding.to("iconSprite", iconSprite_);
}

bool DailyGiftView::bindHandler(const HandlerBinding& binding) {
    return binding.to("onPressed", &DailyGiftView::onPressed);
}

void DailyGiftView::onPressed() {
    playSound(sound::Button);
    showPopup(translate("coming_soon"));
}

} // namespace vorlisk
