/*
 * Shows one skeleton for a character: its own if the name matches an entry of ownAnimations_,
 * otherwise the common one in that character's skin. The same table drives bindMember, which finds
 * the node for each entry.
 */
#include "interfaces/nodes/SelectionCharacterView.h"

#include "common/Character.h"

#include <algorithm>

namespace vorlisk {

SelectionCharacterView* SelectionCharacterView::setCharacter(const Character& character) {
    const std::string& name = character.getName();
    commonAnimation_->setVisible(true);
    // Visits every entry, so the skeleton of an earlier character is hidden again. All seven nodes
    // must therefore be bound, not just the matching one.
    for (const OwnAnimation& own : ownAnimations_) {
        own.node->setVisible(name == own.characterName);
        if (own.node->isVisible()) {
            commonAnimation_->setVisible(false);
        }
    }
    if (commonAnimation_->isVisible()) {
        commonAnimation_->setSkin(name);
        commonAnimation_->setAnimation(0, name + "_idle", true);
    }
    return this;
}

bool SelectionCharacterView::bindMember(const MemberBinding& binding) {
    return binding.to("commonAnimation", commonAnimation_) ||
           std::ranges::any_of(ownAnimations_, [&](OwnAnimation& own) {
               return binding.to(own.memberName, own.node);
           });
}

} // namespace vorlisk
