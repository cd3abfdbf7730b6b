/*
 * Adds a pop-in of the versus sprite to what the duel dialog already binds and does when shown.
 */
#include "interfaces/dialogs/VersusDialog.h"

#include "engine/actions/Actions.h"

namespace vorlisk {
namespace {

constexpr float BurstSeconds = 0.2f;
constexpr float BurstScale = 1.3f;
constexpr float SettleSeconds = 0.1f;

} // namespace

void VersusDialog::onDialogWillShow() {
    using namespace engine::action;
    DuelDialog::onDialogWillShow();
    // From nothing the sprite grows to 1.3 in 0.2 seconds, then settles at 1 after 0.3.
    versusSprite_->setScale(0);
    versusSprite_->runAction(
        sequence({easeIn(scaleTo(BurstSeconds, BurstScale)), scaleTo(SettleSeconds, 1)}));
}

bool VersusDialog::bindMember(const MemberBinding& binding) {
    return DuelDialog::bindMember(binding) || binding.to("versusSprite", versusSprite_);
}

} // namespace vorlisk
