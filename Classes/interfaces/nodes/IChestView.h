#pragma once

#include <functional>

namespace vorlisk {

class ChestItem;

/// A chest as the screen that holds it sees it: something that now and then yields an item.
class IChestView {
public:
    /// Claims the item, and gives what is to follow once the item has been shown.
    using ItemCallback = std::function<std::function<void()>(const ChestItem& item)>;

    virtual ~IChestView() = default;

    /// Runs with the item as soon as it is drawn, before it is shown. Granting it is the callback's
    /// work.
    void setItemCallback(ItemCallback callback) { itemCallback_ = std::move(callback); }

protected:
    ItemCallback itemCallback_;
};

} // namespace vorlisk
