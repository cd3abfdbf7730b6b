#pragma once

#include "common/AsyncManager.h"
#include "common/Chest.h"
#include "common/ServerListeners.h"

#include <chrono>
#include <random>

namespace vorlisk {

/// The three chests: when each opens, what it gives, and the dialogs that show both.
/// The counters that the server keeps change only when it has confirmed the change.
class ChestManager {
public:
    static ChestManager& getInstance();

    /// Throws DefinitionError.
    void initialize();

    const Chest& findChest(const std::string& name) const;
    bool canOpenChest(const Chest& chest) const;

    /// The time left until the free chest opens; zero when it is open.
    std::chrono::seconds getFreeChestElapsed() const;
    void resetFreeChest();
    bool canOpenFreeChest() const;

    int getRequiredStars() const;
    int getWinningStars() const;
    bool canOpenWinnerChest() const;
    void addWinningStars(int stars, AsyncManager::Callback callback);
    void resetWinningStars(AsyncManager::Callback callback);

    int getLuxuryChests() const;
    /// It also takes a rewarded video that is ready.
    bool canOpenLuxuryChest() const;
    void addLuxuryChest(AsyncManager::Callback callback);
    void removeLuxuryChest(AsyncManager::Callback callback);

    /// Draws one of the chest's items by weight, and gives its index.
    std::size_t calculateRewardItem(const Chest& chest);
    /// The draws have a generator of their own, apart from the match's. This makes them repeatable.
    void seedRewardDraws(unsigned seed) { generator_.seed(seed); }

    /// Reveals the item. Granting it is the callback's work, once the dialog has closed.
    void openChest(const Chest& chest, std::size_t itemIndex, std::function<void()> callback);
    /// Tells what a closed chest holds and how to open it.
    void openChestDetails(const Chest& chest);
    void openFreeChestDetails();
    void openWinnerChestDetails();
    void openLuxuryChestDetails();

    void onUserInfoRequest(const sf::Params& params);
    void onSetWinningStarsRequest(const sf::Params& params);
    void onSetLuxuryChestRequest(const sf::Params& params);

private:
    /// Read once, for the seed of the draws.
    static constexpr const char* RandomSource = "/dev/urandom";

    ChestManager() = default;

    template <class Request>
    void setCounter(int amount, AsyncManager::Callback callback);

    bool initialized_ = false;
    int winningStars_ = 0;
    int luxuryChests_ = 0;
    std::vector<Chest> chests_;
    std::minstd_rand generator_{std::random_device{RandomSource}()};
    AsyncManager waiting_;
    ServerListeners listeners_;
};

} // namespace vorlisk
