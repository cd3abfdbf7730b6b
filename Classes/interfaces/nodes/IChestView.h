#pragma once

#include <functional>

namespace vorlisk {

class ChestItem;

/// A chest as the screen that holds it sees it: something that now and then yields an item.
class IChestView {
public:
    using ItemCallback = std::function<void(const ChestItem& item)>;

    virtual ~IChestView() = default;

    /// Runs with the drawn item once it has been revealed. Granting it is the callback's work.
    void setItemCallback(ItemCallback callback) { itemCallback_ = std::move(callback); }

protected:
    ItemCallback itemCallback_;
};

} // namespace vorlisk
