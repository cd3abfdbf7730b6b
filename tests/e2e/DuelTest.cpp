/*
 * Plays whole matches between two game processes on one test server. The tests press keys, let
 * both games run for a while, and then ask each the same question about the level, the scores or
 * the mode. Equal answers show that the two games agree, and the server's records show what the
 * match paid. The order is fixed: a match is opened, its rounds are played to a result, the
 * results are closed, and only then does the next round or the home screen follow.
 */
#include "TwoPlayersTest.h"
#include "common/GameTypes.h"
#include "server/Database.h"

namespace test {

using namespace testing;
using engine::Key;
using vorlisk::GameMode;

class DuelTest : public TwoPlayersTest {
protected:
    using TwoPlayersTest::TwoPlayersTest;

    /// What both answer to a question.
    std::string askBoth(const std::string& question) {
        const std::string answer = host.order(question);
        EXPECT_EQ(guest.order(question), answer) << question;
        return answer;
    }

    // The answer is the mode's number in text form, which becomes the enumeration's value.
    GameMode getMode() { return static_cast<GameMode>(std::atoi(askBoth("mode").c_str())); }

    void expectWinner(GameProcess& winner) {
        // Compares addresses, so the argument has to be the fixture's own host or guest.
        GameProcess& loser = &winner == &host ? guest : host;
        EXPECT_EQ(winner.textOf("resultLabel"), "You win!");
        EXPECT_EQ(loser.textOf("resultLabel"), "You lose");
    }
};

TEST_F(DuelTest, TwoPlayersFindEachOtherAndAgreeOnTheWholeMatch) {
    ASSERT_NO_FATAL_FAILURE(openPvpMatch());
    EXPECT_EQ(getMode(), GameMode::Pvp);
    EXPECT_THAT(askBoth("level"), Not(IsEmpty()));
    EXPECT_EQ(host.order("seat"), "1");
    EXPECT_EQ(guest.order("seat"), "2");

    // The first round: each hits its brick and takes its pickup, and the host takes the star.
    ASSERT_TRUE(playTo(Place::Round));
    host.pressKey(Key::Up);
    guest.pressKey(Key::Up);
    // Gives both games time to act on the keys and to tell each other before they are asked.
    play(1.5f);
    EXPECT_EQ(askBoth("bricks"), "12,4=4 ");
    guest.pressKey(Key::Up);
    host.pressKey(Key::Left);
    play(1.5f);
    // The guest's second hit clears the last brick. The pickup then goes to the guest, which makes
    // the scores 0:5, host first.
    EXPECT_EQ(askBoth("bricks"), "");
    EXPECT_EQ(askBoth("pickups"), "14,1 ");
    guest.pressKey(Key::Right);
    play(1.5f);
    EXPECT_EQ(askBoth("pickups"), "");
    EXPECT_EQ(askBoth("scores"), "0:5");
    ASSERT_NO_FATAL_FAILURE(winRound(host));
    expectWinner(host);
    closeResults();

    // The second, on a level as good as new: the guest takes the star.
    ASSERT_NO_FATAL_FAILURE(winRound(guest));
    // Both bricks are back and the scores are at zero, so nothing of the first round has leaked
    // into this one.
    EXPECT_EQ(askBoth("bricks"), "3,4=1 12,4=3 ");
    EXPECT_EQ(askBoth("scores"), "0:0");
    expectWinner(guest);
    closeResults();

    // The third: nobody does, and the guest's bonus decides.
    ASSERT_TRUE(playTo(Place::Round));
    guest.pressKey(Key::Right);
    // With no star taken, the round has to reach its result by itself.
    ASSERT_TRUE(playTo(Place::Result));
    expectWinner(guest);
    closeResults();
    ASSERT_TRUE(playTo(Place::Home));

    // Builds a matcher for what differs between the players. The stars equal the rounds won, 1 for
    // the host and 2 for the guest, while each of them gets one luxury chest.
    const auto Paid = [](int money, int stars) {
        using Record = server::PlayerRecord;
        return AllOf(Field(&Record::money, money), Field(&Record::winningStars, stars),
                     Field(&Record::luxuryChests, 1), Field(&Record::playedPvp, true));
    };
    EXPECT_THAT(server.getPlayer(hostName), Paid(HostCoins, 1));
    EXPECT_THAT(server.getPlayer(guestName), Paid(1000, 2));
}

TEST_F(DuelTest, TheyAgreeOnARealLevelWithAllItsHazards) {
    for (const TemporaryFolder* device : {&hostDevice, &guestDevice}) {
        // The maps in the two data folders have to go before the match opens, so that the level
        // can't come from them.
        std::filesystem::remove_all(device->getPath() / "map");
    }
    // Joins three answers into one text, so a single comparison covers bricks, pickups and scores.
    const auto describeLevel = [](GameProcess& game) {
        return game.order("bricks") + game.order("pickups") + game.order("scores");
    };
    ASSERT_NO_FATAL_FAILURE(openPvpMatch());
    ASSERT_TRUE(playTo(Place::Round));
    const std::string untouched = describeLevel(host);
    EXPECT_EQ(describeLevel(guest), untouched);

    constexpr int Turns = 60;
    // The two climb by turns in small steps, so neither game gets far ahead of the other: 60 turns
    // of 0.25 make 15 for each.
    for (int turn = 0; turn < Turns; ++turn) {
        host.order("climb", "0.25");
        guest.order("climb", "0.25");
    }
    // The latest changes are still on their way.
    const auto agree = [&] { return describeLevel(host) == describeLevel(guest); };
    // Keeps both games running until they agree, with 5 as the limit, instead of demanding that
    // they agree at once.
    EXPECT_TRUE(playInTurn({&host, &guest}, agree, 5));
    // Two games in which nothing happened would agree as well, so the level must have changed.
    EXPECT_NE(describeLevel(host), untouched);
}

TEST_F(DuelTest, TheyCanMeetAgainWithTheirSeatsSwapped) {
    ASSERT_NO_FATAL_FAILURE(openPvpMatch());
    // Two wins by the same player end the match, so there is no third round before the home
    // screen.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(winRound(host));
        closeResults();
    }
    ASSERT_TRUE(playTo(Place::Home));

    // The guest gets a head start in the search and so takes the first seat, which was the host's
    // in the match before.
    guest.startSearch();
    play(1.25f);
    host.startSearch();
    ASSERT_TRUE(playTo(Place::Round));
    EXPECT_EQ(getMode(), GameMode::Pvp);
    EXPECT_EQ(guest.order("seat"), "1");
    EXPECT_EQ(host.order("seat"), "2");
}

class RankingDuelTest : public DuelTest {
protected:
    RankingDuelTest() : DuelTest(withRankingRooms()) {}

    // Static because its result goes to the base constructor, before there is an object to call it
    // on.
    static server::Options withRankingRooms() {
        server::Options options;
        options.rankingRooms = true;
        return options;
    }

    /// The server registers only guests, whom the ranking does not admit.
    void enrol(GameProcess& game, const std::string& name, int medal) {
        // The player is registered as a guest with the rating filled in, and gets a name from the
        // server. The update then replaces that name, so the login by the new name has to come
        // last.
        const std::string guestName = server.addPlayer([&](server::PlayerRecord& player) {
            player.nickname = name;
            player.medal = medal;
            player.playedPvp = true;
        });
        server::Database(server.getDatabase())
            .run("UPDATE players SET name = ? WHERE name = ?", {name, guestName});
        game.order("logInAs", name);
    }
};

TEST_F(RankingDuelTest, AMatchChangesBothRatingsAndBothHistories) {
    enrol(host, "alice", 1200);
    enrol(guest, "bob", 1000);
    // Both players have to be enrolled by now. After this each chooses the ranking and starts a
    // search, and meet brings them together.
    logIn();
    for (GameProcess* game : {&host, &guest}) {
        game->order("playRanking");
        game->press("playButton");
    }
    ASSERT_NO_FATAL_FAILURE(meet());
    EXPECT_EQ(getMode(), GameMode::Ranking);
    for (int round = 1; round <= 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(winRound(guest));
        expectWinner(guest);
        closeResults();
    }
    ASSERT_TRUE(playTo(Place::Home));

    // The lower rated player wins both rounds, so the ratings have to move towards each other from
    // 1200 and 1000.
    EXPECT_LT(server.getPlayer("alice").medal, 1200);
    EXPECT_GT(server.getPlayer("bob").medal, 1000);
    EXPECT_GT(server.getPlayer("bob").money, 0);
    // An entry holds the opponent, the opponent's rating from before the match, and 0 for a loss
    // or 1 for a win. Bob therefore appears with 1000, although his rating is higher by now.
    EXPECT_THAT(server.getRecords().getMatches("alice", 10),
                ElementsAre(FieldsAre("bob", 1000, 0, 20250615)));
    EXPECT_THAT(server.getRecords().getMatches("bob", 10),
                ElementsAre(FieldsAre("alice", 1200, 1, 20250615)));

    // The winner's own screen has to show the same match that the server recorded.
    guest.order("playRanking");
    guest.press("historyButton");
    guest.play(2);
    EXPECT_EQ(guest.textOf("nameLabel"), "alice");
    EXPECT_EQ(guest.textOf("resultLabel"), "You Win");
}

} // namespace test
