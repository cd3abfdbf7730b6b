// The course of a match, from the versus dialog to the rewards, and every way in which it can end.

#include "common/DataManager.h"
#include "common/Dates.h"
#include "common/EloHelper.h"
#include "common/RankManager.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "interfaces/dialogs/BattleDialog.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/VersusDialog.h"
#include "match/world/Item.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScreen.h"
#include "smartfox/SFBridge.h"
#include "smartfox/requests/SFMatchRequests.h"
#include "support/game/AnalyticsCapture.h"
#include "support/game/MatchTest.h"
#include "wire/Protocol.h"

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;
using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::FieldsAre,
    testing::HasSubstr, testing::IsEmpty, testing::PrintToString, testing::SizeIs, testing::Values,
    testing::WithParamInterface;
using State = PlayScreen::State;

// Fixture for whole matches on a short level, in which a round can be won within seconds by
// fetching the star.
class RoundsTest : public MatchTest {
protected:
    RoundsTest() { useLevel(makeSprint()); }

    /// Player 1 finds a coin to its right, and beyond that the star, a jump above the floor.
    static TestLevel makeSprint() {
        // The coin spans x 100 to 120, so player 1 collects it on the way from x 70 to the star at
        // x 160. That adds 7 to the money of a round won by fetchStar from seat 1; player 2 comes
        // from x 250 and does not pass it.
        return TestLevel().add("Gold", {100, 20, 20, 20}, "7").add("Star", {150, 100, 20, 20});
    }

    /// From either side.
    static void runUnderTheStar() {
        // The side is looked up once, before the key goes down, and the same key is released at
        // the end. A failed ASSERT leaves only this helper, not the test that called it.
        const Key key = me().getPosition().x < 160 ? Key::Right : Key::Left;
        pressKey(key);
        ASSERT_TRUE(playUntil([] { return std::abs(me().getPosition().x - 160) < 12; }));
        releaseKey(key);
    }

    // Returns once the player itself is at the goal. The result dialog comes later, and for player
    // 2 only after word from player 1, so tests wait for it separately.
    static void fetchStar() {
        runUnderTheStar();
        hitKey(Key::Up);
        ASSERT_TRUE(playUntil([] { return me().getState() == ObjectState::AtGoal; }));
    }

    // For a draw the winner is left unset, as there is no seat 0 to name.
    static sf::EndRoundRequest resultOf(int round, int winner) {
        sf::EndRoundRequest result;
        return winner == 0 ? result.setRound(round) : result.setRound(round).setPlayerWin(winner);
    }

    /// Lets the opponent announce the winner of each round, and stops at the last result dialog.
    void decideRounds(const std::vector<int>& winners) {
        for (int round = 1; const int winner : winners) {
            // Closing comes at the start of the next turn and not at the end of this one, so the
            // dialog of the last round stays open for the test to inspect. The results are sent
            // during the countdown, which saves playing the rounds.
            if (round > 1) {
                closeResult();
            }
            playTo(State::WaitingForReady);
            receive(resultOf(round++, winner));
        }
    }

    /// Delivers what no honest server would pass on.
    static void forge(const sf::EndRoundRequest& result) {
        screen().onEndRoundRequest(result.build());
    }

    template <class Screen>
    static bool reaches() {
        // The new screen alone is not enough: the old match must be gone too, or a test that opens
        // several in a row would start one while the last is still there.
        return playUntil([] { return findNode<Screen>() && !PlayScreen::getCurrentInstance(); });
    }

    AnalyticsCapture analytics;
};

TEST_F(RoundsTest, ABotMatchIsWonWithKeysAndTouchesAndPaysItsCoins) {
    beginMatch({});
    EXPECT_EQ(rival().getKind(), ObjectKind::Bot);
    EXPECT_THAT(sounds.getAll().back().file, EndsWith("bgr_lvl_rock.mp3"));
    fetchStar();
    EXPECT_EQ(awaitResult(), "You win!");
    // One win does not decide the match, so no reward is shown yet.
    EXPECT_FALSE(findNode("rewardBackground"));
    closeResult();

    EXPECT_EQ(textOf("roundLabel"), "Round 2");
    EXPECT_EQ(me().getPosition().x, 70);
    playTo(State::Simulating);
    // The second round is won without keys: a finger dragged 60 units to the right moves the
    // player, and 10 units upwards make it jump.
    touch(TouchPhase::Began, {100, 200});
    touch(TouchPhase::Moved, {160, 200});
    playSeconds(2);
    touch(TouchPhase::Moved, {160, 210});
    EXPECT_EQ(awaitResult(), "You win!");
    touch(TouchPhase::Ended, {160, 210});
    // Two rounds with the coin of 7 make 14. A bot match adds no money for the win, gives no
    // experience and does not count as played against a person.
    EXPECT_EQ(textOf("moneyLabel"), "14");
    EXPECT_FALSE(findNode("expLabel"));

    const server::PlayerRecord record = getRecord();
    EXPECT_EQ(std::tuple(record.money, record.winningStars, record.luxuryChests, record.playedPvp),
              std::tuple(14, 2, 1, false));
    closeResult();
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(RoundsTest, ARoundBeginsWithTheHandshakeAndACountdown) {
    openMatch({.mode = GameMode::Pvp});
    ASSERT_TRUE(playUntil([] { return findNode<VersusDialog>() != nullptr; }));
    // This alone does not start round 1: four seconds later the screen still waits for the
    // opponent, with the clock at its full 60 seconds.
    opponent->setReady(2);
    playSeconds(4);
    EXPECT_EQ(screen().getState(), State::WaitingForOpponent);
    EXPECT_EQ(textOf("roundLabel"), "Round 1");
    EXPECT_EQ(textOf("timeLabel"), "60.0");
    EXPECT_TRUE(findNode("waitingLabel"));

    playTo(State::WaitingForReady);
    EXPECT_FALSE(findNode("waitingLabel"));
    // Up is held through the whole countdown. The height of 20 checked at the end shows that a key
    // pressed before the start causes no jump.
    pressKey(Key::Up);
    // Both start with the step on which playTo saw the countdown begin: the 4 is already on show,
    // and one step has been made. A digit is added only when it differs from the last, so 240
    // steps, or four seconds, condense to 43210.
    std::string digits = "4";
    int steps = 1;
    for (; screen().getState() == State::WaitingForReady; step(), ++steps) {
        if (const std::string digit = textOf("readyCountdownLabel"); !digits.ends_with(digit)) {
            digits += digit;
        }
    }
    EXPECT_EQ(digits, "43210");
    EXPECT_NEAR(steps, 240, 1);
    EXPECT_FALSE(findNode("roundLabel") || findNode("readyLabel"));
    playSeconds(0.5f);
    EXPECT_EQ(textOf("timeLabel"), "59.5");
    EXPECT_EQ(me().getPosition().y, 20);
}

TEST_F(RoundsTest, TheRoundStartsOnceWhenTheVersusDialogIsTappedAway) {
    openMatch({.mode = GameMode::Pvp});
    ASSERT_TRUE(playUntil([] { return findNode<VersusDialog>() != nullptr; }));
    step(2);
    tapAt({5, 5});
    step(2);
    EXPECT_EQ(screen().getState(), State::WaitingForOpponent);
    // Gives a second ready message time to turn up, for example from the dialog that was tapped
    // away.
    playSeconds(2);
    EXPECT_THAT(opponent->takeCommands(sf::ReadyRequest::RequestId), SizeIs(1));
}

TEST_F(RoundsTest, Player1DecidesByEitherPlayerAtTheStarAndByTheScoresWhenTimeIsUp) {
    useLevel(makeSprint().setSeconds(5).add("Bonus", {20, 20, 20, 20}, "3"));
    beginMatch({.mode = GameMode::Pvp});
    fetchStar();
    EXPECT_EQ(awaitResult(), "You win!");
    closeResult();

    playTo(State::Simulating);
    // Animation 10 is what a player reports at the goal, and (160, 110) is the centre of the star.
    // Player 1 takes this as a win for seat 2.
    receive(sf::UpdatePlayerRequest().setAnimation(10).setX(160).setY(110));
    EXPECT_EQ(awaitResult(), "You lose");
    closeResult();

    playTo(State::Simulating);
    // The opponent reports a score of 2. Walking left from x 70 earns the bonus of 3, which wins
    // the round when its 5 seconds are over.
    receive(sf::UpdatePlayerRequest().setAnimation(2).setScore(2).setX(250).setY(20));
    pressKey(Key::Left);
    EXPECT_EQ(awaitResult(6), "You win!");
    EXPECT_EQ(textOf("timeLabel"), "Time up");
    // Seat 1 sends every result, also the one it lost; the number in it is the winner's seat.
    EXPECT_THAT(opponent->takeCommands(sf::EndRoundRequest::RequestId),
                ElementsAre(wire::Object{{"round", 1}, {"result", 1}},
                            wire::Object{{"round", 2}, {"result", 2}},
                            wire::Object{{"round", 3}, {"result", 1}}));

    // The money is 1000 for the win and 7 for the coin of the first round, the only one in which
    // it was passed.
    EXPECT_EQ(std::pair(textOf("expLabel"), textOf("moneyLabel")),
              std::pair(std::string("100"), std::string("1007")));
    const server::PlayerRecord record = getRecord();
    EXPECT_EQ(std::tuple(record.money, record.winningStars, record.playedPvp, record.medal),
              std::tuple(1007, 2, true, 1000));
}

TEST_F(RoundsTest, Player2ReportsReachingTheStarButDecidesOnlyByTime) {
    useLevel(makeSprint().setSeconds(5));
    beginMatch({.mode = GameMode::Pvp, .seat = 2});
    fetchStar();
    playSeconds(1);
    // Player 2 tells of the goal through its ordinary reports, but sends no result and waits for
    // the one from player 1.
    EXPECT_EQ(opponent->takeCommands(sf::UpdatePlayerRequest::RequestId).back()["a"].asInt(), 10);
    EXPECT_THAT(opponent->takeCommands(sf::EndRoundRequest::RequestId), IsEmpty());
    receive(resultOf(1, 2));
    EXPECT_EQ(awaitResult(), "You win!");
    closeResult();

    playTo(State::Simulating);
    // No result is received for round 2. Player 2 finds the draw by itself once the time is up,
    // and a draw sounds like a defeat.
    EXPECT_EQ(awaitResult(6), "Draw");
    EXPECT_THAT(sounds.takeEffects().back(), HasSubstr("lose"));
}

TEST_F(RoundsTest, AMatchEndsAsSoonAsItIsDecided) {
    // Two wins end the match early, as the third round could not change it. Otherwise three rounds
    // are played and the wins compared: 0, 1, 0 is won with a single star, while 1, 2, 0 is a
    // draw. Stars count the rounds won, money is paid for a won match only, and the chest comes
    // with every outcome.
    const struct {
        std::vector<int> winners;
        const char* title;
        const char* action;
        int money;
        int stars;
    } cases[] = {
        {{1, 1}, "You win!", "Win", 1000, 2},    {{2, 2}, "You lose", "Lose", 0, 0},
        {{0, 1, 0}, "You win!", "Win", 1000, 1}, {{1, 2, 0}, "Draw", "Draw", 0, 1},
        {{2, 0, 0}, "You lose", "Lose", 0, 0},
    };
    logIn();
    for (const auto& each : cases) {
        SCOPED_TRACE(PrintToString(each.winners));
        // One player goes through all cases, so the records add up and only differences can be
        // compared.
        const server::PlayerRecord before = getRecord();
        openMatch({.mode = GameMode::Pvp});
        decideRounds(each.winners);
        EXPECT_EQ(awaitResult(), each.title);
        EXPECT_EQ(findNode("victorySprite") != nullptr, each.money > 0);
        EXPECT_EQ(findNode("rewardBackground") != nullptr, each.money > 0);
        EXPECT_THAT(analytics.take(), Contains(format("PVP Mode|%s||-1", each.action)));

        const server::PlayerRecord after = getRecord();
        EXPECT_EQ(after.money - before.money, each.money);
        EXPECT_EQ(after.winningStars - before.winningStars, each.stars);
        EXPECT_EQ(after.luxuryChests - before.luxuryChests, 1);
        closeResult();
        ASSERT_TRUE(reaches<HomeScene>());
    }
}

TEST_F(RoundsTest, ARankingWinPaysByTheNewRatingOrAsTheLowestRank) {
    for (const int rating : {1295, 100}) {
        logIn([&](server::PlayerRecord& player) { player.medal = rating; });
        openMatch({.mode = GameMode::Ranking});
        decideRounds({1, 1});

        const int newRating = EloHelper(rating, 1000).win();
        // The rank is looked up after the win: from 1295 it is the one at 1300 that pays. A rating
        // of 100 is below the ranks even after a win and is paid like 500.
        const Rank& rank = *RankManager::getInstance().getRank(rating == 100 ? 500 : 1300);
        const server::PlayerRecord record = getRecord();
        EXPECT_EQ(std::tuple(record.medal, record.money, record.playedPvp),
                  std::tuple(newRating, rank.getMoney(), false));
        EXPECT_EQ(textOf("expLabel"), std::to_string(rank.getExp()));
        EXPECT_THAT(server.getRecords().getMatches(playerName, 9),
                    ElementsAre(FieldsAre(opponentName, 1000, 1, dateNowToInt())));
        EXPECT_THAT(analytics.take(), ElementsAre("Ranking Match|Win||-1"));

        // The match is still on stage and the player connected. Both have to end before the next
        // turn can log in with another rating.
        stage().replaceScene(Scene::create());
        step();
        sf::Bridge::getInstance().disconnect();
    }
}

TEST_F(RoundsTest, TheResultDialogIgnoresTapsForTwoSeconds) {
    openMatch({.mode = GameMode::Pvp});
    decideRounds({2});
    // The first tap falls at 1.9 seconds and must be lost, not remembered: at 2.1 the dialog is
    // still open. Only the second tap closes it and leads to round 2.
    playSeconds(1.9f);
    tapAt({160, 240});
    playSeconds(0.2f);
    ASSERT_TRUE(findNode<BattleDialog>());
    tapAt({160, 240});
    step(2);
    EXPECT_EQ(screen().getRound(), 2);
}

TEST_F(RoundsTest, OnlyTheFirstResultOfTheRoundInPlayCounts) {
    openMatch({.mode = GameMode::Pvp});
    // This comes before the round is in play. Had it counted, the genuine result of round 1 below
    // would be refused as a second one.
    forge(resultOf(1, 2));
    playTo(State::Simulating);
    // Were this one taken, the server would drop the real result of round 2.
    receive(resultOf(2, 2));
    forge(resultOf(2, 2));
    EXPECT_FALSE(findNode<BattleDialog>());

    receive(resultOf(1, 1));
    // A repeat of the result just taken. After it, a late result for round 1 arrives during round
    // 2 and must not end that round either.
    forge(resultOf(1, 1));
    closeResult();
    playTo(State::Simulating);
    forge(resultOf(1, 2));
    fetchStar();
    EXPECT_EQ(awaitResult(), "You win!");
    // The match is over by now. Counting this result would pay again, whereas the record has to
    // show 1000 and the coin of 7 once, with a single chest.
    forge(resultOf(2, 1));
    playSeconds(1);
    EXPECT_EQ(std::pair(getRecord().money, getRecord().luxuryChests), std::pair(1007, 1));
}

TEST_F(RoundsTest, AResultThatArrivesInTheBackgroundStopsTheCountdown) {
    openMatch({.mode = GameMode::Pvp});
    playTo(State::WaitingForReady);
    application().enterBackground();
    // Sent while the application is in the background, so it is dealt with on return, when the
    // countdown of round 1 is still unfinished.
    opponent->sendRequest(resultOf(1, 2));
    application().enterForeground();
    EXPECT_EQ(awaitResult(), "You lose");
    EXPECT_FALSE(findNode("readyCountdownLabel"));
    closeResult();

    // Longer than the four seconds of a countdown. One left over from round 1 would have started
    // round 2 by now, although the opponent is not ready.
    playSeconds(6);
    EXPECT_EQ(screen().getState(), State::WaitingForOpponent);
    playTo(State::Simulating);
}

TEST_F(RoundsTest, ALateReportOfTheLastRoundDoesNotDecideTheNext) {
    openMatch({.mode = GameMode::Pvp});
    decideRounds({2});
    closeResult();
    // The opponent stands at the star in this report, but it arrives before round 2 is in play. If
    // it were kept, player 1 would declare the round lost at the start.
    receive(sf::UpdatePlayerRequest().setAnimation(10).setX(160).setY(110));
    playTo(State::Simulating);
    playSeconds(2);
    EXPECT_FALSE(findNode<BattleDialog>());
}

TEST_F(RoundsTest, APlayerWhoseOpponentHasGoneFinishesTheMatch) {
    useLevel(makeSprint().add("PlatHor", {0, 300, 60, 20}, "slow"));
    for (const int seat : {1, 2}) {
        for (const State moment : {State::Idle, State::WaitingForReady, State::Simulating}) {
            SCOPED_TRACE(format("seat %d, state %d", seat, static_cast<int>(moment)));
            openMatch({.mode = GameMode::Pvp, .seat = seat});
            playTo(moment);
            // Takes the opponent out of the match for good, once before the handshake, once in the
            // countdown and once in play, for both seats.
            opponent.reset();
            playTo(State::Simulating);
            fetchStar();
            EXPECT_EQ(awaitResult(), "You win!");
            closeResult();

            playTo(State::Simulating);
            const MySprite* platform = screen().getObjects().front();
            const Vec2 start = platform->getPosition();
            fetchStar();
            // Seat 1 moves the platform itself. Seat 2 relied on reports that no longer come, so
            // there it stands still, yet the star wins the round without a result from player 1.
            EXPECT_EQ(platform->getPosition() != start, seat == 1);
            EXPECT_EQ(textOf("nameLabel"), "Has left");
            EXPECT_EQ(awaitResult(), "You win!");
            closeResult();
            ASSERT_TRUE(reaches<HomeScene>());
        }
    }
}

TEST_F(RoundsTest, APlayerCanLeaveAnOpponentWhoNeverGetsReady) {
    openMatch({.mode = GameMode::Pvp});
    playSeconds(10);
    // The button is held back at first: it is missing after 10 seconds and there after 17. Leaving
    // this way earns no chest.
    EXPECT_FALSE(findNode("leaveButton"));
    playSeconds(7);
    saveScreenshot("match_waiting");
    tap("leaveButton");
    EXPECT_TRUE(reaches<HomeScene>());
    EXPECT_THAT(opponent->take(wire::type::UserExit), SizeIs(1));
    EXPECT_EQ(getRecord().luxuryChests, 0);
}

/// The parameter is the seconds into a match whose first round the bot wins by time.
class LostConnectionTest : public RoundsTest, public WithParamInterface<float> {};

TEST_P(LostConnectionTest, LeadsBackToTheLoadingScreenWithoutRewards) {
    useLevel(makeSprint().setSeconds(2));
    openMatch({});
    playSeconds(GetParam());
    server.stop();
    ASSERT_TRUE(waitUntil([] { return findNode<PopupDialog>() != nullptr; }));
    EXPECT_THAT(textOf("contentLabel"), HasSubstr("connection"));
    // The clock must stand still for the five seconds after the popup, since a match without a
    // server may not run on to a result and its rewards.
    const std::string timeLeft = textOf("timeLabel");
    stepSeconds(5);
    EXPECT_EQ(textOf("timeLabel"), timeLeft);

    tap("onOkButtonPressed");
    EXPECT_TRUE(stepUntil([] { return findNode<LoadingScreen>() != nullptr; }));
    EXPECT_EQ(server.getPlayer(playerName).luxuryChests, 0);
}

// The moments are spread from the opening to the tenth second, with a round of just two seconds,
// so that the loss meets the match in different stages.
INSTANTIATE_TEST_SUITE_P(, LostConnectionTest, Values(0, 0.7f, 1.3f, 3, 6.2f, 7.8f, 10));

TEST_F(RoundsTest, TheSameSeedAndInputsGiveTheSameRound) {
    const auto play = [this](unsigned seed) {
        // Seeded before the match opens, so that whatever loading draws from the engine is
        // repeated too. The keys come from a generator of their own with the default seed and are
        // the same in each call.
        randomEngine().seed(seed);
        openMatch({.mapName = "lava", .character = "Kessun"});
        // The star bobs from the level's load, so the handshake has to take equally long.
        EXPECT_TRUE(playUntil([] { return screen().getState() != State::Idle; }));
        pumpBridge();
        playTo(State::Simulating);
        std::minstd_rand fingers;
        std::vector<Vec2> trace;
        // Without waiting for the network, whose timing must not matter.
        for (int move = 0; move < 60; ++move) {
            const Key key = std::array{Key::Left, Key::Right, Key::Up, Key::A}[fingers() % 4];
            pressKey(key);
            step(12);
            releaseKey(key);
            trace.insert(trace.end(), {me().getPosition(), rival().getPosition()});
            // Objects and projectiles are traced along with both players. One projectile more or
            // less makes the traces differ in length, which fails the comparison as well.
            for (const auto* list : {&screen().getObjects(), &screen().getProjectiles()}) {
                std::ranges::transform(*list, std::back_inserter(trace), &Node::getPosition);
            }
        }
        return trace;
    };
    const std::vector<Vec2> first = play(7);
    // The positions are compared exactly, without a tolerance, because over 60 moves of 12 steps
    // even a tiny difference would mean that the two runs are no longer the same.
    EXPECT_EQ(play(7), first);
}

} // namespace
} // namespace test
