/*
 * Writes a rating as plain digits into a label that the layout binds, so setMedal needs a loaded
 * layout.
 */
#include "interfaces/nodes/MedalView.h"

namespace vorlisk {

MedalView* MedalView::setMedal(int medal) {
    amountLabel_->setString(std::to_string(medal));
    return this;
}

bool MedalView::bindMember(const MemberBinding& binding) {
    return binding.to("amountLabel", amountLabel_) || binding.to("iconSprite", iconSprite_);
}

} // namespace vorlisk
