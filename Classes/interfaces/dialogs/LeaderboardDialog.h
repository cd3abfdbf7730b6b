#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "interfaces/dialogs/PlayerListDialog.h"

namespace vorlisk {

class LeaderboardItem;

/// Two tabs: the best players above the player's own row, and the achievements still to be won.
class LeaderboardDialog : public PlayerListDialog {
public:
    static LeaderboardDialog* create() { return qx::createInstance<LeaderboardDialog>(); }
    static LeaderboardDialog* openNode() {
        return qx::openLayout<LeaderboardDialog>("leaderboard_dialog");
    }

    bool init() override;

    void openLeaderboard();
    void openAchievement();
    /// Asks for the list and for the player's place, unless it is still waiting for them.
    void refreshLeaderboard();

    void onLeaderboardRequest(const sf::Params& params);
    void onRankRequest(const sf::Params& params);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;
    void onLeaderboardButtonPressed();
    void onAchievementButtonPressed();

    void showTab(bool leaderboard);
    void listAchievements();
    bool isLoading() const { return awaitsList_ || awaitsRank_; }
    void updateWaitingLayer() { leaderboardWaitingLayer_->setVisible(isLoading()); }

    engine::Button* leaderboardButton_ = nullptr;
    engine::Node* leaderboardCover_ = nullptr;
    engine::Node* leaderboardLayer_ = nullptr;
    engine::Node* leaderboardWaitingLayer_ = nullptr;
    engine::ListView* leaderboardListView_ = nullptr;
    engine::Button* achievementButton_ = nullptr;
    engine::Node* achievementCover_ = nullptr;
    engine::Node* achievementLayer_ = nullptr;
    engine::Node* achievementWaitingLayer_ = nullptr;
    engine::ListView* achievementListView_ = nullptr;
    LeaderboardItem* userItem_ = nullptr;
    bool awaitsList_ = false;
    bool awaitsRank_ = false;
};

} // namespace vorlisk
