/*
 * Fills a header with a player's name and score, and turns it round for the opposite corner. The
 * setters write straight through pointers that bindMember fills, so the layout must be loaded
 * first. Each returns the view, so that calls can be chained.
 */
#include "interfaces/nodes/PlayerInfoView.h"

#include "engine/core/Format.h"

namespace vorlisk {

PlayerInfoView* PlayerInfoView::setDisplayName(const std::string& name) {
    nameLabel_->setString(name);
    return this;
}

PlayerInfoView* PlayerInfoView::setScore(int score) {
    scoreLabel_->setString(engine::format("Score: %d", score));
    return this;
}

PlayerInfoView* PlayerInfoView::setMirrored(bool mirrored) {
    backgroundSprite_->setSpriteFrameName(mirrored ? "player_header_red.png"
                                                   : "player_header_blue.png");
    // A scale of -1 turns the picture about its anchor. Writing 1 otherwise lets a later false
    // undo an earlier true.
    backgroundSprite_->setScaleX(mirrored ? -1 : 1);
    // The layer mirrors where the texts are, and their own flips keep them readable.
    inverseLayer_->setFlippedX(mirrored);
    nameLabel_->setFlippedX(mirrored);
    scoreLabel_->setFlippedX(mirrored);
    return this;
}

bool PlayerInfoView::bindMember(const MemberBinding& binding) {
    return binding.to("backgroundSprite", backgroundSprite_) ||
           binding.to("inverseLayer", inverseLayer_) || binding.to("nameLabel", nameLabel_) ||
           binding.to("scoreLabel", scoreLabel_);
}

} // namespace vorlisk
