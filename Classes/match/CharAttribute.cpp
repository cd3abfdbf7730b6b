/*
 * Reads the daily gifts from a JSON file into a map keyed by name, and answers lookups with
 * copies.
 */
#include "match/CharAttribute.h"

#include "common/Definitions.h"
#include "engine/core/Log.h"

namespace vorlisk {

void CharAttribute::loadDailyGift() {
    try {
        Gifts loaded;
        for (const auto& gift : Definition::readAll("json/daily_gift_attr.json", "daily_gifts")) {
            const std::string name = gift.getText("name");
            loaded.try_emplace(name, DailyGiftAttr{static_cast<GiftType>(gift.getInt("type")), name,
                                                   gift.getInt("value")});
        }
        // Reached only when every entry was read, so an error halfway leaves gifts_ as it was.
        // Like try_emplace, merge keeps an entry that is already there, so loading again replaces
        // nothing.
        gifts_.merge(loaded);
    } catch (const DefinitionError& error) {
        engine::log::error("%s", error.what());
    }
}

DailyGiftAttr CharAttribute::getDailyGiftAttr(const std::string& name) const {
    const auto found = gifts_.find(name);
    return found == gifts_.end() ? DailyGiftAttr() : found->second;
}

} // namespace vorlisk
