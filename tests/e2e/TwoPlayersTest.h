#pragma once

#include "support/game/GameProcess.h"
#include "support/game/TestServer.h"

#include <gmock/gmock.h>

namespace test {

/// Two real games, each in its own process and at its loading screen, and the server between them.
/// Every level is one small room, in which each player has the star on one side, a pickup on the
/// other and a brick overhead.
class TwoPlayersTest : public testing::Test {
protected:
    /// What lies to the host's left, and to the guest's right.
    static constexpr int HostCoins = 30;
    static constexpr int GuestBonus = 5;

    explicit TwoPlayersTest(server::Options options = {});

    /// Takes both to the home screen, and learns their names.
    void logIn();
    /// The host searches and opens a room, and the guest searches and finds it. Both start at the
    /// selection screen, and end at the versus dialog.
    void meet();
    /// Both of those, for a PvP match.
    void openPvpMatch();

    /// Plays until every game that still runs is there.
    [[nodiscard]] bool playTo(Place place, float gameSeconds = 20);
    void play(float gameSeconds);
    /// Plays the next round, in which that player runs to the star, up to its result.
    void winRound(GameProcess& winner);
    void closeResults();

    TestServer server;
    TemporaryFolder hostDevice;
    TemporaryFolder guestDevice;
    GameProcess host;
    GameProcess guest;
    std::string hostName;
    std::string guestName;
};

} // namespace test
