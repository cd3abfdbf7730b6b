/*
 * Lists the player's matches from a server reply. init() registers the handler, refreshHistory()
 * empties the list and sends the request, and onMatchHistoryRequest() turns the entries into rows.
 * Loading the layout only prepares the list view, so the list stays empty until refreshHistory()
 * has been called and answered.
 */
#include "interfaces/dialogs/MatchHistoryDialog.h"

#include "common/DataManager.h"
#include "common/RankManager.h"
#include "interfaces/nodes/PlayerRows.h"
#include "services/Tracking.h"
#include "smartfox/SFBridge.h"
#include "smartfox/requests/SFRankingRequests.h"

namespace vorlisk {
namespace {

/// Empty below the lowest rank.
std::string getRankNameOf(int rating) {
    const auto& ranks = RankManager::getInstance();
    const Rank* rank = ranks.getRank(rating);
    return rank ? ranks.getRankName(*rank) : "";
}

} // namespace

bool MatchHistoryDialog::init() {
    if (!PlayerListDialog::init()) {
        return false;
    }
    listeners_.onReply<sf::MatchHistoryRequest>(this, &MatchHistoryDialog::onMatchHistoryRequest)
        .start();
    return true;
}

void MatchHistoryDialog::onEnter() {
    PlayerListDialog::onEnter();
    trackScreen("Match History");
}

bool MatchHistoryDialog::bindMember(const MemberBinding& binding) {
    return binding.to("listView", listView_);
}

void MatchHistoryDialog::onNodeLoaded() {
    listView_->setDirection(engine::ListView::Direction::Vertical);
    listView_->setBounceEnabled(true);
    listView_->setScrollBarEnabled(false);
}

MatchHistoryDialog* MatchHistoryDialog::refreshHistory() {
    listView_->removeAllItems();
    sf::Bridge::getInstance().sendRequest(sf::MatchHistoryRequest()
                                              .setName(DataManager::getInstance().getLoginName())
                                              .setCount(ListLength));
    return this;
}

void MatchHistoryDialog::onMatchHistoryRequest(const sf::Params& params) {
    // Rows are appended in the order of the reply. Nothing is cleared here, since refreshHistory()
    // did that when it sent the request.
    for (const Entry& entry : readEntries(params, "matches")) {
        // The server's number is cast straight to the enum, so the values of MatchResult must
        // agree with what the server sends.
        const auto result = static_cast<MatchResult>(entry.fields->GetInt("winlose"));
        // The entry's medal count serves as the rating that the rank's name is looked up by.
        listView_->addItem(createRow<MatchHistoryItem>(entry)
                               ->setRank(getRankNameOf(entry.medal))
                               ->setResult(result));
    }
}

} // namespace vorlisk
