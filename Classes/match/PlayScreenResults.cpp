// What the result of a round leads to: the score of the match, its rewards and its dialogs.

#include "match/PlayScreen.h"

#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "common/Dates.h"
#include "common/EloHelper.h"
#include "common/Numbers.h"
#include "common/RankManager.h"
#include "common/SoundManager.h"
#include "interfaces/dialogs/BattleDialog.h"
#include "services/Tracking.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFRoomManager.h"
#include "smartfox/requests/SFRankingRequests.h"

namespace vorlisk {
namespace {

using qx::dialog::Dialog;

struct Reward {
    int money = 0;
    int exp = 0;
};

constexpr Reward PvpWinBonus{.money = 1000, .exp = 100};

/// What a match pays besides its coins. A ranking match goes by the rating that it has led to.
Reward getBonus(GameMode mode, MatchResult result) {
    // A draw counts as no win here, so it earns no bonus, and neither does beating a bot. The
    // coins from the rounds are added separately in endMatch.
    if (result != MatchResult::Win || mode == GameMode::Bot) {
        return {};
    }
    if (mode == GameMode::Pvp) {
        return PvpWinBonus;
    }
    const int rating = DataManager::getInstance().getMedal();
    const Rank& rank = RankManager::getInstance().getRankOrLowest(rating);
    return {.money = rank.getMoney(), .exp = rank.getExp()};
}

// Only Ranking has a category of its own; a Bot match is reported under the same one as Pvp.
void trackResult(GameMode mode, MatchResult result) {
    const char* category = mode == GameMode::Ranking ? "Ranking Match" : "PVP Mode";
    const char* action =
        result == MatchResult::Draw ? "Draw" : (result == MatchResult::Win ? "Win" : "Lose");
    trackEvent(category, action, "");
}

} // namespace

void PlayScreen::endRound(MatchResult result) {
    Singleton<SoundManager>::get().stopMusic();
    playSound(result == MatchResult::Win ? sound::RoundWon : sound::RoundLost);
    // The coins of a round count whatever its result, and pile up until endMatch pays them out.
    earnedMoney_ = saturatingAdd(earnedMoney_, getMyPlayer()->getCoins());
    // The comparison adds 1 or 0. A draw raises neither count, yet it still uses up one of the
    // rounds that judgeMatch reckons with.
    myWinCount_ += result == MatchResult::Win;
    opponentWinCount_ += result == MatchResult::Lose;

    // Asked only after both counts are updated, since judgeMatch reads them.
    if (const auto matchResult = judgeMatch()) {
        endMatch(*matchResult);
        return;
    }
    // round_ still names the finished round until this dialog has gone and nextRound raises it.
    openResultDialog(result)
        ->addDialogDidHideCallback([this](Dialog*) { nextRound(); })
        ->show(Dialog::TopLevel);
}

/// Nothing while the rounds that remain could still change it.
std::optional<MatchResult> PlayScreen::judgeMatch() const {
    // With roundCount_ 3 and round_ 2, one round remains: at 2 to 0 the lead of 2 can't be caught,
    // so the match ends, while at 1 to 0 a lost last round would still level it.
    const int remaining = roundCount_ - round_;
    const int lead = myWinCount_ - opponentWinCount_;
    if (std::abs(lead) > remaining) {
        return lead > 0 ? MatchResult::Win : MatchResult::Lose;
    }
    // Any lead would have returned above once no round remains, so the counts are level here.
    return remaining == 0 ? std::optional(MatchResult::Draw) : std::nullopt;
}

void PlayScreen::endMatch(MatchResult result) {
    DataManager& profile = DataManager::getInstance();
    // The medal must be updated before getBonus runs, because the bonus for a ranking win depends
    // on the rank read from the profile.
    if (mode_ == GameMode::Ranking) {
        updateMedal(result);
        addMatchHistory(result);
    } else if (mode_ == GameMode::Pvp) {
        profile.setPlayedPvp(true);
    }

    Reward reward = getBonus(mode_, result);
    // The coins are added to the bonus, so a lost match still pays what was picked up.
    reward.money = saturatingAdd(reward.money, earnedMoney_);
    profile.addExp(reward.exp);
    profile.addMoney(reward.money, nullptr);
    // The stars go by rounds won, so a lost match can bring some too.
    ChestManager::getInstance().addWinningStars(myWinCount_, nullptr);
    ChestManager::getInstance().addLuxuryChest(nullptr);
    trackResult(mode_, result);

    BattleDialog* dialog = openResultDialog(result);
    // Without a bonus the experience is 0, and the dialog is not given a value for it.
    if (reward.exp > 0) {
        dialog->setExp(reward.exp);
    }
    if (reward.money > 0) {
        dialog->setMoney(reward.money);
    }
    dialog->addDialogDidHideCallback([this](Dialog*) { returnHome(); })->show(Dialog::TopLevel);
}

// Both ratings come from the players' data held by this screen, and the outcome goes to the
// profile.
void PlayScreen::updateMedal(MatchResult result) const {
    ENGINE_ASSERT(rooms().isJoined());
    DataManager::getInstance().addMedal(EloHelper(me_.medal, opponent_.medal).calculate(result));
}

void PlayScreen::addMatchHistory(MatchResult result) const {
    ENGINE_ASSERT(rooms().isJoined());
    sf::AddMatchHistoryRequest request;
    request.setLoginName(me_.loginName, opponent_.loginName)
        .setMedal(opponent_.medal)
        .setDate(dateNowToInt());
    switch (result) {
    case MatchResult::Win:
        request.setWin();
        break;
    case MatchResult::Lose:
        request.setLose();
        break;
    case MatchResult::Draw:
        request.setDraw();
        break;
    }
    sf::Bridge::getInstance().sendRequest(request);
}

// The dialog is returned unshown, so that the caller can first add its callback and amounts. The
// result is that of a round from endRound but of the whole match from endMatch; the stars are the
// rounds won so far in either case.
BattleDialog* PlayScreen::openResultDialog(MatchResult result) const {
    return BattleDialog::openNode()
        ->setResult(result)
        ->setMyName(me_.nickname)
        ->setMyCharacter(*me_.character)
        ->setMyStar(myWinCount_)
        ->setOpponentName(opponent_.nickname)
        ->setOpponentCharacter(*opponent_.character)
        ->setOpponentStar(opponentWinCount_);
}

} // namespace vorlisk
