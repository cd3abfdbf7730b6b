#pragma once

#include "match/world/Robot.h"

#include <array>

namespace vorlisk {

/// The two players of a round, as the objects that act on them know them.
struct Rivals {
    /// In the order of their player ids.
    std::array<engine::Handle<Player>, 2> players;
    int myPlayerIndex = 0;

    Player& getLocal() const { return *players[myPlayerIndex]; }
    Player& getOther() const { return *players[1 - myPlayerIndex]; }
    /// Null in a match between people.
    Robot* getBot() const {
        return getOther().getKind() == ObjectKind::Bot ? static_cast<Robot*>(&getOther()) : nullptr;
    }
    /// Each client judges what happens to the players that it simulates, and to no other.
    bool isSimulatedHere(const Player& player) const {
        return &player == &getLocal() || &player == getBot();
    }
};

} // namespace vorlisk
