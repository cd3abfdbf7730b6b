#pragma once

#include "engine/ui/ListView.h"
#include "interfaces/dialogs/PlayerListDialog.h"

namespace vorlisk {

/// The player's latest ranking matches, newest first.
class MatchHistoryDialog : public PlayerListDialog {
public:
    static MatchHistoryDialog* create() { return qx::createInstance<MatchHistoryDialog>(); }
    static MatchHistoryDialog* openNode() {
        return qx::openLayout<MatchHistoryDialog>("match_history_dialog");
    }

    bool init() override;
    void onEnter() override;

    /// Empties the list and asks the server for it.
    MatchHistoryDialog* refreshHistory();
    void onMatchHistoryRequest(const sf::Params& params);

private:
    bool bindMember(const MemberBinding& binding) override;
    void onNodeLoaded() override;

    engine::ListView* listView_ = nullptr;
};

} // namespace vorlisk
