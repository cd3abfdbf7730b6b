#pragma once

#include "QXCreateInstance.h"
#include "engine/scene/Node.h"

#include <map>

namespace vorlisk {

enum class GiftType { Gold = 0, LuxuryChests = 1, Corey = 2 };

/// The gift of one day.
struct DailyGiftAttr {
    GiftType type = GiftType::Gold;
    std::string name;
    /// So much gold, or so many chests.
    int value = 0;
};

/// The definitions of the daily gifts.
class CharAttribute : public engine::Node {
public:
    using Gifts = std::map<std::string, DailyGiftAttr>;

    static CharAttribute* create() { return qx::createInstance<CharAttribute>(); }

    /// A file with any fault adds nothing. Of two gifts with one name, the first stays.
    void loadDailyGift();
    Gifts getDailyGiftList() const { return gifts_; }
    /// An unknown name gives a gift without one.
    DailyGiftAttr getDailyGiftAttr(const std::string& name) const;

private:
    Gifts gifts_;
};

} // namespace vorlisk
