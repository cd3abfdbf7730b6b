/*
 * Turns a server reply into list entries for the dialogs built on this base, and ties the layout's
 * close button to its handler.
 */
#include "interfaces/dialogs/PlayerListDialog.h"

#include "common/Texts.h"

namespace vorlisk {

std::vector<PlayerListDialog::Entry> PlayerListDialog::readEntries(const sf::Params& reply,
                                                                   std::string_view arrayKey) {
    const auto array = reply->GetSFSArray(arrayKey);
    // Without the array the count is zero, so the loop body never dereferences it. A reply of 35
    // entries is cut to 20, and one of 7 gives 7.
    const std::size_t count = array ? std::min<std::size_t>(array->Size(), ListLength) : 0;
    std::vector<Entry> entries;
    for (std::size_t index = 0; index < count; ++index) {
        const sf::Params fields = array->GetSFSObject(index);
        entries.push_back({.name = strbase64Decode(fields->GetUtfString("nickname").value_or("")),
                           .avatar = fields->GetUtfString("avatar").value_or(""),
                           .medal = fields->GetInt("medal"),
                           .fields = fields});
    }
    return entries;
}

bool PlayerListDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onCloseButtonPressed", &PlayerListDialog::onCloseButtonPressed);
}

} // namespace vorlisk
