/*
 * Checks a chest's definition and turns its lists into weighted items, once, in the constructor.
 * The gold and character getters filter and sort copies, so the order that rewards are indexed by
 * stays as it was built.
 */
#include "common/Chest.h"

#include "common/Definitions.h"
#include "engine/core/Assert.h"

#include <algorithm>

namespace vorlisk {
namespace {

std::vector<ChestItem> sortedOfType(std::vector<ChestItem> items, ChestItem::Type type,
                                    int (ChestItem::*key)() const) {
    // The filter must come before the sort, because the key getter asserts the item's type and
    // would trip on the other kind.
    std::erase_if(items, [type](const ChestItem& item) { return item.getType() != type; });
    std::ranges::sort(items, {}, key);
    return items;
}

} // namespace

int ChestItem::getGold() const {
    ENGINE_ASSERT(type_ == Type::Gold);
    return value_;
}

int ChestItem::getId() const {
    ENGINE_ASSERT(type_ == Type::Character);
    return value_;
}

Chest::Chest(const Definition& definition)
    : type_(definition.getInt("type")), name_(definition.getText("name")),
      fullName_(definition.getText("fullname")) {
    const auto golds = definition.getInts("golds");
    const auto characters = definition.getInts("chars");
    const auto weights = definition.getInts("percent");
    if (golds.empty()) {
        definition.reject("golds", "is empty");
    }
    if (weights.size() < golds.size() + characters.size() || std::ranges::min(weights) < 0) {
        definition.reject("percent", "needs a weight of zero or more for every item");
    }

    // The weights run through both lists in turn, and the number of items so far is the index.
    // Golds {100, 200}, characters {7} and weights {50, 30, 20} give character 7 the weight 20.
    for (const int gold : golds) {
        items_.emplace_back(ChestItem::Type::Gold, gold, weights[items_.size()]);
    }
    for (const int id : characters) {
        items_.emplace_back(ChestItem::Type::Character, id, weights[items_.size()]);
    }
}

std::vector<ChestItem> Chest::getMoneyItems() const {
    return sortedOfType(items_, ChestItem::Type::Gold, &ChestItem::getGold);
}

std::vector<ChestItem> Chest::getCharacterItems() const {
    return sortedOfType(items_, ChestItem::Type::Character, &ChestItem::getId);
}

} // namespace vorlisk
