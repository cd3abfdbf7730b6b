/*
 * Drives two game processes against one server in lockstep, so that a test can script a whole
 * match. The constructor puts the same room under every map name on both devices. A match then
 * runs openPvpMatch, winRound for each round and closeResults, all of which move game time on
 * through playInTurn. A failed step ends just its helper, and playTo then reports false because it
 * also checks HasFailure.
 */
#include "TwoPlayersTest.h"

#include "support/game/TestLevel.h"

#include <algorithm>

namespace test {

using engine::Key;

TwoPlayersTest::TwoPlayersTest(server::Options options)
    : server(std::move(options)), host(server.getPort(), hostDevice.getPath(), 1),
      guest(server.getPort(), guestDevice.getPath(), 2) {
    const std::string level = TestLevel()
                                  .setSeconds(10)
                                  .add("Star", {150, 20, 20, 20})
                                  .add("Gold", {20, 20, 20, 20}, std::to_string(HostCoins))
                                  .add("Bonus", {280, 20, 20, 20}, std::to_string(GuestBonus))
                                  .setTile(3, 4, 1)
                                  .setTile(12, 4, 3)
                                  .toTmx();
    // Whichever map the games choose, they get this room.
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() / "assets/map")) {
        hostDevice.write("map" / file.path().filename(), level);
        guestDevice.write("map" / file.path().filename(), level);
    }
}

void TwoPlayersTest::logIn() {
    host.goHome();
    guest.goHome();
    hostName = host.textOf("nameLabel");
    guestName = guest.textOf("nameLabel");
}

void TwoPlayersTest::meet() {
    host.press("chooseButton");
    // Gives the host time to open its room before the guest searches.
    play(1.5f);
    guest.press("chooseButton");
    ASSERT_TRUE(playInTurn({&host, &guest}, [this] {
        return host.getPlace() >= Place::Versus && guest.getPlace() >= Place::Versus;
    }));
}

void TwoPlayersTest::openPvpMatch() {
    logIn();
    host.press("playButton");
    guest.press("playButton");
    meet();
}

// A game that has ended counts as there, so one closed game does not hold up the other.
bool TwoPlayersTest::playTo(Place place, float gameSeconds) {
    const auto isThere = [place](GameProcess& game) {
        return game.hasEnded() || game.getPlace() == place;
    };
    const auto areThere = [&] { return isThere(host) && isThere(guest); };
    return playInTurn({&host, &guest}, areThere, gameSeconds) && !HasFailure();
}

void TwoPlayersTest::play(float gameSeconds) {
    // The condition is never true, so the full time is played.
    std::ignore = playInTurn(
        {&host, &guest}, [] { return false; }, gameSeconds);
}

void TwoPlayersTest::winRound(GameProcess& winner) {
    ASSERT_TRUE(playTo(Place::Round));
    // The star is at x 150, between the gold at 20 and the bonus at 280.
    const Key towardsTheStar = &winner == &host ? Key::Right : Key::Left;
    winner.pressKey(towardsTheStar);
    // Well before the round's time is up.
    ASSERT_TRUE(playTo(Place::Result, 4));
    winner.releaseKey(towardsTheStar);
}

void TwoPlayersTest::closeResults() {
    host.order("closeDialog");
    guest.order("closeDialog");
}

} // namespace test
