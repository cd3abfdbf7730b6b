/*
 * Runs a dialog with two tabs, a ranking that comes from the server and achievements that come
 * from AchievementManager. init() registers the reply handlers; once the layout is bound,
 * onNodeLoaded() opens the ranking, which sends two requests, and fills the achievement rows. The
 * list and the player's own place arrive in separate replies. A flag for each tells whether it is
 * still due, and together they hold back another refresh and keep the waiting layer visible.
 */
#include "interfaces/dialogs/LeaderboardDialog.h"

#include "common/AchievementManager.h"
#include "common/DataManager.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "interfaces/nodes/AchievementItem.h"
#include "interfaces/nodes/PlayerRows.h"
#include "services/Tracking.h"
#include "smartfox/SFBridge.h"
#include "smartfox/requests/SFRankingRequests.h"

#include <algorithm>

namespace vorlisk {
namespace {

/// Null when all steps are done, or when the server names a step that the definition lacks.
AchievementItem* createAchievementRow(const Achievement& achievement, AchievementStatus status) {
    // The shortest of the three counts is the limit, so that both lookups below stay within
    // bounds. If a row has room for 3 steps and there are 3 requirements but 2 rewards, the limit
    // is 2, and level 2 gives no row.
    const auto steps =
        std::min<std::ptrdiff_t>({AchievementItem::Steps, std::ssize(achievement.getRequirements()),
                                  std::ssize(achievement.getRewards())});
    // Negative levels have to go before the cast below, which would turn -1 into a huge index.
    if (status.level < 0 || status.level >= steps) {
        return nullptr;
    }
    const auto step = static_cast<std::size_t>(status.level);
    const int requirement = achievement.getRequirements()[step];
    return AchievementItem::openNode()
        ->setTrophy(status.level)
        ->setReward(achievement.getType(), achievement.getRewards()[step])
        ->setTitle(translate(achievement.getName()))
        ->setDescription(translate(achievement.getName() + "_desc", {std::to_string(requirement)}))
        ->setProgress(status.progress, requirement);
}

// Keeps a tab's button, cover and layer in step. showTab() calls it for both tabs with opposite
// values, so that exactly one is open.
void setTabOpen(engine::Button* button, engine::Node* cover, engine::Node* layer, bool open) {
    button->loadTexture(engine::Button::State::Normal,
                        open ? "leaderboard_tab.png" : "leaderboard_tab_anim.png",
                        engine::TextureKind::SheetFrame);
    cover->setVisible(open);
    layer->setVisible(open);
}

} // namespace

bool LeaderboardDialog::init() {
    if (!PlayerListDialog::init()) {
        return false;
    }
    listeners_.onReply<sf::LeaderboardRequest>(this, &LeaderboardDialog::onLeaderboardRequest)
        .onReply<sf::RankRequest>(this, &LeaderboardDialog::onRankRequest)
        .start();
    return true;
}

bool LeaderboardDialog::bindMember(const MemberBinding& binding) {
    return binding.to("leaderboardButton", leaderboardButton_) ||
           binding.to("leaderboardCover", leaderboardCover_) ||
           binding.to("leaderboardLayer", leaderboardLayer_) ||
           binding.to("leaderboardWaitingLayer", leaderboardWaitingLayer_) ||
           binding.to("leaderboardListView", leaderboardListView_) ||
           binding.to("achievementButton", achievementButton_) ||
           binding.to("achievementCover", achievementCover_) ||
           binding.to("achievementLayer", achievementLayer_) ||
           binding.to("achievementWaitingLayer", achievementWaitingLayer_) ||
           binding.to("achievementListView", achievementListView_) ||
           binding.to("userItem", userItem_);
}

bool LeaderboardDialog::bindHandler(const HandlerBinding& binding) {
    using Self = LeaderboardDialog;
    // Names not matched here fall through to the base class, which has to stay in the chain for
    // its own handlers to be bound.
    return binding.to("onLeaderboardButtonPressed", &Self::onLeaderboardButtonPressed) ||
           binding.to("onAchievementButtonPressed", &Self::onAchievementButtonPressed) ||
           PlayerListDialog::bindHandler(binding);
}

void LeaderboardDialog::onNodeLoaded() {
    leaderboardListView_->setBounceEnabled(true);
    achievementListView_->setBounceEnabled(true);
    // Opening the ranking also sends the first requests. The achievements need no reply, so their
    // waiting layer is hidden at once.
    openLeaderboard();
    achievementWaitingLayer_->setVisible(false);

    const auto& profile = DataManager::getInstance();
    userItem_->setAvatar(profile.getAvatar())
        ->setDisplayName(profile.getNickname())
        ->setMedal(profile.getMedal());
    listAchievements();
}

void LeaderboardDialog::listAchievements() {
    const auto& manager = AchievementManager::getInstance();
    for (const Achievement& achievement : manager.getAchievements()) {
        // An achievement without a current step gives null and is left out. The rows are made when
        // the layout loads, not each time the tab opens.
        if (auto* row =
                createAchievementRow(achievement, manager.getAchievementStatus(achievement))) {
            achievementListView_->addItem(row);
        }
    }
}

// The tabs

void LeaderboardDialog::onLeaderboardButtonPressed() {
    playSound(sound::Button);
    openLeaderboard();
}

void LeaderboardDialog::onAchievementButtonPressed() {
    playSound(sound::Button);
    openAchievement();
}

void LeaderboardDialog::openLeaderboard() {
    trackScreen("Leaderboard");
    showTab(true);
    refreshLeaderboard();
}

void LeaderboardDialog::openAchievement() {
    trackScreen("Achievement");
    showTab(false);
}

void LeaderboardDialog::showTab(bool leaderboard) {
    setTabOpen(leaderboardButton_, leaderboardCover_, leaderboardLayer_, leaderboard);
    setTabOpen(achievementButton_, achievementCover_, achievementLayer_, !leaderboard);
}

// The leaderboard

void LeaderboardDialog::refreshLeaderboard() {
    // Pressing the tab again while a reply is due changes nothing, so requests don't pile up and
    // the list isn't emptied under way.
    if (isLoading()) {
        return;
    }
    leaderboardListView_->removeAllItems();
    // Both flags go up before the requests go out, so that a reply can only clear them.
    awaitsList_ = true;
    awaitsRank_ = true;
    auto& bridge = sf::Bridge::getInstance();
    bridge.sendRequest(sf::LeaderboardRequest().setOffset(0).setLimit(ListLength));
    bridge.sendRequest(sf::RankRequest().setName(DataManager::getInstance().getLoginName()));
    updateWaitingLayer();
}

void LeaderboardDialog::onLeaderboardRequest(const sf::Params& params) {
    // A dialog that was closed before its reply came leaves that reply to the next one.
    leaderboardListView_->removeAllItems();
    // The place follows from the order of the reply: the counter is raised before use, so the
    // first entry gets 1 and the second 2.
    int place = 0;
    for (const Entry& entry : readEntries(params, "users")) {
        leaderboardListView_->addItem(createRow<LeaderboardItem>(entry)->setRank(++place));
    }
    awaitsList_ = false;
    updateWaitingLayer();
}

// Touches only the player's own row and its own flag. The replies may come in either order, and
// the waiting layer vanishes with the later one.
void LeaderboardDialog::onRankRequest(const sf::Params& params) {
    userItem_->setRank(params->GetInt("rank"));
    awaitsRank_ = false;
    updateWaitingLayer();
}

} // namespace vorlisk
