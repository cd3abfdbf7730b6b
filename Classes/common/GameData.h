#pragma once

#include "common/Singleton.h"

#include <array>
#include <string>

namespace vorlisk {

/// The few values that live in the engine's key-value store, and the taunts that actors say.
/// Reached through `Singleton<GameData>::get()`.
class GameData {
public:
    static constexpr int GiftDays = 7;

    GameData();

    void load();
    void save() const;
    void saveDailyGift() const;
    /// Marks the tutorial as over.
    void updateTutorial();
    void updateSeriWin(int wins);

    // Each is one of a few texts, at random.
    std::string textBeHit() const;
    /// For a hit by a creature or a trap.
    std::string textBeHitMod() const;
    std::string textBeFall() const;
    std::string textHit() const;
    std::string textGetItem() const;

    /// The win streak.
    int seri = 0;
    /// The date of the next daily gift.
    int giftdate;
    /// The current gift day, counted from one.
    int giftcday = 1;
    /// One for each day whose gift was taken.
    std::array<int, GiftDays> giftlist{};
    bool tutorial = false;
};

} // namespace vorlisk
