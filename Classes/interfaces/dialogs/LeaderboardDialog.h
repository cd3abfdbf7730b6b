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
    struct Tab {
        engine::Button* button = nullptr;
        /// Joins the open tab's button to its content.
        engine::Node* cover = nullptr;
        engine::Node* layer = nullptr;
        engine::Node* waitingLayer = nullptr;
        engine::ListView* listView = nullptr;

        bool bind(const MemberBinding& binding, const std::string& name);
        void setOpen(bool open) const;
    };

    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;
    void onLeaderboardButtonPressed();
    void onAchievementButtonPressed();

    void listAchievements();
    bool isLoading() const { return awaitsList_ || awaitsRank_; }
    void updateWaitingLayer() { leaderboard_.waitingLayer->setVisible(isLoading()); }

    Tab leaderboard_;
    Tab achievement_;
    LeaderboardItem* userItem_ = nullptr;
    bool awaitsList_ = false;
    bool awaitsRank_ = false;
};

} // namespace vorlisk
