#pragma once

#include "common/ServerListeners.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

/// A dialog that asks the server for a list of players. It hears the replies for as long as it
/// lives, since it may ask before it is shown.
class PlayerListDialog : public BaseDialog {
protected:
    /// How many entries it asks for.
    static constexpr int ListLength = 20;

    /// One player of a reply. What the reply leaves out is empty or zero.
    struct Entry {
        std::string name;
        std::string avatar;
        int medal = 0;
        /// All of the entry, for what only one of the lists has.
        sf::Params fields;
    };

    /// The entries of the reply's array, but no more than were asked for; none without the array.
    static std::vector<Entry> readEntries(const sf::Params& reply, std::string_view arrayKey);

    template <class Row>
    static Row* createRow(const Entry& entry) {
        return Row::openNode()
            ->setAvatar(entry.avatar)
            ->setDisplayName(entry.name)
            ->setMedal(entry.medal);
    }

    bool bindHandler(const HandlerBinding& binding) override;

    ServerListeners listeners_;

private:
    void onCloseButtonPressed() { clickAndClose(); }
};

} // namespace vorlisk
