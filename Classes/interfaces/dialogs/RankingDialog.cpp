/*
 * Fills the ranking dialog from one Rank and leads on from there. setRank asks RankManager for the
 * neighbouring ranks, hides a side that has none, and passes the numbers to the small setters that
 * write the labels. The sprites and labels come from the layout by name, so they must be bound
 * before setRank is called. The play button changes the screen, while the history and leaderboard
 * buttons open another dialog on top.
 */
#include "interfaces/dialogs/RankingDialog.h"

#include "common/RankManager.h"
#include "common/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "interfaces/dialogs/LeaderboardDialog.h"
#include "interfaces/dialogs/MatchHistoryDialog.h"
#include "scenes/Navigation.h"
#include "scenes/SelectionScene.h"

namespace vorlisk {
namespace {

// Half of one pulse: fading out and back in takes 1.6 seconds.
constexpr float GlowSeconds = 0.8f;

} // namespace

RankingDialog* RankingDialog::setRank(const Rank& rank) {
    const auto& ranks = RankManager::getInstance();

    // The neighbour is fetched only after this check, so getPreviousRank is not called for a rank
    // that has none below it.
    const bool hasPrevious = ranks.hasPreviousRank(rank);
    previousRankSprite_->setVisible(hasPrevious);
    previousRankLabel_->setVisible(hasPrevious);
    if (hasPrevious) {
        const Rank& previous = ranks.getPreviousRank(rank);
        previousRankSprite_->setSpriteFrameName(previous.getPicture());
        setPreviousRank(previous.getMedal());
    }

    // Same for the rank above. A hidden sprite and label keep their old content, which shows again
    // only after being rewritten.
    const bool hasNext = ranks.hasNextRank(rank);
    nextRankSprite_->setVisible(hasNext);
    nextRankLabel_->setVisible(hasNext);
    if (hasNext) {
        const Rank& next = ranks.getNextRank(rank);
        nextRankSprite_->setSpriteFrameName(next.getPicture());
        setNextRank(next.getMedal());
    }

    currentRankSprite_->setSpriteFrameName(rank.getPicture());
    rankTitleLabel_->setString(ranks.getRankName(rank));
    setCurrentRank(rank.getMedal());
    setExp(rank.getExp());
    setMoney(rank.getMoney());
    return this;
}

void RankingDialog::setExp(int exp) {
    expLabel_->setString(engine::format("Exp: %d", exp));
}

bool RankingDialog::bindMember(const MemberBinding& binding) {
    // The chain stops at the first call that returns true, so the later names are not tried.
    return binding.to("effectSprite", effectSprite_) ||
           binding.to("previousRankSprite", previousRankSprite_) ||
           binding.to("currentRankSprite", currentRankSprite_) ||
           binding.to("nextRankSprite", nextRankSprite_) ||
           binding.to("rankTitleLabel", rankTitleLabel_) ||
           binding.to("previousRankLabel", previousRankLabel_) ||
           binding.to("currentRankLabel", currentRankLabel_) ||
           binding.to("nextRankLabel", nextRankLabel_) || binding.to("expLabel", expLabel_) ||
           binding.to("moneyLabel", moneyLabel_);
}

bool RankingDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onCloseButtonPressed", &RankingDialog::onCloseButtonPressed) ||
           binding.to("onPlayButtonPressed", &RankingDialog::onPlayButtonPressed) ||
           binding.to("onHistoryButtonPressed", &RankingDialog::onHistoryButtonPressed) ||
           binding.to("onLeaderboardButtonPressed", &RankingDialog::onLeaderboardButtonPressed);
}

void RankingDialog::onNodeLoaded() {
    using namespace engine::action;
    setIgnoreAnchorForPosition(false);
    // The sequence ends at full opacity, where the next fade out begins, so the endless repeat has
    // no jump.
    effectSprite_->runAction(
        forever(sequence({easeInOut(fadeOut(GlowSeconds)), easeInOut(fadeIn(GlowSeconds))})));
}

void RankingDialog::onPlayButtonPressed() {
    playSound(sound::Button);
    // The mode is set on the node before its scene is made and shown.
    changeScreen(SelectionScene::openNode()->setMode(GameMode::Ranking)->createScene());
}

void RankingDialog::onHistoryButtonPressed() {
    playSound(sound::Button);
    MatchHistoryDialog::openNode()->refreshHistory()->show(TopLevel);
}

void RankingDialog::onLeaderboardButtonPressed() {
    playSound(sound::Button);
    LeaderboardDialog::openNode()->show(TopLevel);
}

} // namespace vorlisk
