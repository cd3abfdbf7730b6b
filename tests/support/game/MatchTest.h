#pragma once

#include "match/PlayScreen.h"
#include "support/game/GameTest.h"
#include "support/game/ScriptedClient.h"
#include "support/game/TestLevel.h"

namespace test {

/// A match on the real server, set up as the search screen would. The opponent is the bot or, in
/// the other modes, a scripted client.
class MatchTest : public OnlineTest {
protected:
    struct Setup {
        vorlisk::GameMode mode = vorlisk::GameMode::Bot;
        /// The local player's.
        int seat = 1;
        std::string mapName = "rock";
        std::string character = "Peter";
        std::string opponentCharacter = "Corey";
    };

    using OnlineTest::OnlineTest;

    /// Takes the place of the level "rock" from the next load on.
    void useLevel(const TestLevel& level);

    /// Logs in if need be and fills a room.
    void fillRoom(const Setup& setup);
    /// Returns with the match screen on stage, before the versus dialog.
    void openScreen(const Setup& setup);
    void openMatch(const Setup& setup);
    /// Plays on, with the opponent ready, until the round is in that state.
    void playTo(vorlisk::PlayScreen::State state);
    /// Both of those, up to the first tick.
    void beginMatch(const Setup& setup);

    /// Waits for the result dialog, and gives its title.
    std::string awaitResult(float gameSeconds = 3);
    /// Taps the result dialog away as soon as it allows that.
    void closeResult();
    /// Sends as the opponent, and delivers at once.
    void receive(const sf::IRequest& request);

    static vorlisk::PlayScreen& screen();
    static vorlisk::Player& me() { return *screen().getMyPlayer(); }
    static vorlisk::Player& rival() { return *screen().getOpponentPlayer(); }

    std::string opponentName;
    std::optional<ScriptedClient> opponent;

private:
    int roomCount_ = 0;
};

} // namespace test
