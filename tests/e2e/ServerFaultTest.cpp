#include "common/GameTypes.h"
#include "common/Numbers.h"
#include "server/Records.h"
#include "support/game/GameProcess.h"
#include "support/game/ServerProcess.h"
#include "support/game/TestLevel.h"

#include <gmock/gmock.h>

#include <csignal>

namespace test {

using namespace testing;
using engine::Key;

namespace {

constexpr const char* LossText = "The connection to the server was lost";
/// How long the lottery may take to hear that its prize is paid, well within its show.
constexpr float PaymentSeconds = 2;
constexpr float PaymentStepSeconds = 0.1f;
/// Far enough into the chest's show to be past its first request.
constexpr float IntoTheShowSeconds = 1;
/// How long the players go on after coming home, for anything sent before the fault to come round.
constexpr float AftermathSeconds = 5;
/// The status of a program that SIGKILL ended, as the process helpers report it.
constexpr int KilledStatus = 128 + SIGKILL;

enum class Fault {
    /// Killed, and started again on the same port with the same records.
    Kill,
    /// Stopped until the game has given it up, and then continued.
    Freeze,
};

/// What the ledger holds of a player.
struct Holdings {
    int money = 0;
    int winningStars = 0;
    int luxuryChests = 0;

    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
    return out << holdings.money << " gold, " << holdings.winningStars << " stars, "
               << holdings.luxuryChests << " luxury chests";
}

/// A level of one small room, in which player 1 has the star to the right.
std::string makeRoom() {
    return TestLevel().setSeconds(10).add("Star", {150, 20, 20, 20}).toTmx();
}

} // namespace

class ServerFaultTest;

/// Where the game is when the server goes.
struct Moment {
    const char* name;
    void (ServerFaultTest::*reach)();
};

std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << moment.name;
}

/// The real server program and the real game, and a fault of the server at one moment of a visit.
/// Once the server is back, the player reaches the home screen with the ledger as it was.
class ServerFaultTest : public TestWithParam<std::tuple<Moment, Fault>> {
public:
    static std::string nameCase(const TestParamInfo<ParamType>& info) {
        return std::get<Moment>(info.param).name;
    }

    // The moments

    void atLoadingScreen() {
        ASSERT_TRUE(playInTurn(
            {&game}, [this] { return game.textOf("statusLabel") == "Checking version"; }));
    }
    void atHome() { goHome(); }
    void atSelection() {
        goHome();
        game.press("playButton");
        ASSERT_TRUE(playTo(Place::Selection));
    }
    void inSearch() {
        atSelection();
        game.press("chooseButton");
        ASSERT_TRUE(playTo(Place::Search));
    }
    void atVersusDialog() { enterMatch(Place::Versus); }
    void inCountdown() { enterMatch(Place::Countdown); }
    void inRound() { enterMatch(Place::Round); }
    void atRoundResult() {
        enterMatch(Place::Round);
        ASSERT_NO_FATAL_FAILURE(runToStar());
        ASSERT_EQ(readHoldings().luxuryChests, 0) << "The match is over after one round";
    }
    /// The match has paid, and the server has confirmed it.
    void atMatchResult() {
        enterMatch(Place::Round);
        while (!HasFatalFailure() && readHoldings().luxuryChests == 0) {
            if (game.getPlace() == Place::Result) {
                game.order("closeDialog");
            }
            ASSERT_NO_FATAL_FAILURE(runToStar());
        }
        EXPECT_EQ(readHoldings().luxuryChests, 1);
    }
    void inAPvpCountdown() { enterPvpMatch(Place::Countdown); }
    void inAPvpRound() { enterPvpMatch(Place::Round); }
    /// The host has won the round and waits for the guest, who is still looking at its result.
    void waitingForThePvpOpponent() {
        enterPvpMatch(Place::Round);
        ASSERT_NO_FATAL_FAILURE(runToStar());
        game.order("closeDialog");
        ASSERT_TRUE(playTo(Place::Waiting));
    }
    void duringChestOpening() {
        goHome();
        game.press("freeChestButton");
        game.play(IntoTheShowSeconds);
    }
    /// The server has paid the chest's gold while the lottery is still drawing it.
    void whileTheLotteryShowsAPaidPrize() {
        goHome();
        const int money = readHoldings().money;
        game.press("freeChestButton");
        game.order("await", "pageView");
        for (float played = 0; played < PaymentSeconds && readHoldings().money == money;
             played += PaymentStepSeconds) {
            game.play(PaymentStepSeconds);
        }
        EXPECT_GT(readHoldings().money, money) << "The chest's gold waits for the end of its show";
        game.order("await", "pageView");
    }

protected:
    ServerFaultTest() : game(server->getPort(), device.getPath()) {
        for (const auto& file :
             std::filesystem::directory_iterator(sourceFolder() / "assets/map")) {
            device.write("map" / file.path().filename(), makeRoom());
            rivalDevice.write("map" / file.path().filename(), makeRoom());
        }
    }

    std::vector<GameProcess*> getPlayers() {
        return rival ? std::vector{&game, &*rival} : std::vector{&game};
    }

    void goHome() {
        for (GameProcess* player : getPlayers()) {
            player->goHome();
        }
        name = game.textOf("nameLabel");
    }

    /// The one game, while the other does as it pleases.
    [[nodiscard]] bool playTo(Place place) {
        return playInTurn(getPlayers(), [&] { return game.getPlace() == place; }) && !HasFailure();
    }

    /// From the home screen to that moment of a match against the bot.
    void enterMatch(Place place) {
        inSearch();
        ASSERT_TRUE(playTo(place));
    }

    /// The game hosts, and a second game on another device finds its room.
    void enterPvpMatch(Place place) {
        rival.emplace(server->getPort(), rivalDevice.getPath(), 2);
        goHome();
        rivalName = rival->textOf("nameLabel");
        for (GameProcess* player : getPlayers()) {
            player->press("playButton");
        }
        game.press("chooseButton");
        std::ignore = playInTurn(
            getPlayers(), [] { return false; }, 1.5f);
        rival->press("chooseButton");
        ASSERT_TRUE(playInTurn(getPlayers(), [&] {
            return game.getPlace() >= Place::Versus && rival->getPlace() >= Place::Versus;
        }));
        ASSERT_EQ(game.order("mode"), std::to_string(static_cast<int>(vorlisk::GameMode::Pvp)));
        ASSERT_TRUE(playTo(place));
    }

    /// Plays the round to its result from wherever it is.
    void runToStar() {
        ASSERT_TRUE(playTo(Place::Round));
        game.pressKey(Key::Right);
        ASSERT_TRUE(playTo(Place::Result));
        game.releaseKey(Key::Right);
    }

    Holdings readHoldings() { return readHoldingsOf(name); }
    Holdings readHoldingsOf(const std::string& playerName) {
        const auto player = server::Records(database).findPlayer(playerName);
        EXPECT_TRUE(player) << "The server has no player " << playerName;
        const server::PlayerRecord record = player.value_or(server::PlayerRecord());
        return {record.money, record.winningStars, record.luxuryChests};
    }

    void breakServer(Fault fault) {
        const Place place = game.getPlace();
        if (fault == Fault::Kill) {
            server->signal(SIGKILL);
            ASSERT_EQ(server->wait(), KilledStatus);
        } else {
            server->signal(SIGSTOP);
        }
        // A frozen server is given up only once it has been silent for a while, which each game
        // waits for in the pump that follows. The search alone starts over without a word.
        const auto hasNoticed = [place](GameProcess* player) {
            return player->textOf("contentLabel").starts_with(LossText) ||
                   (place != Place::Loading && player->getPlace() == Place::Loading);
        };
        const std::vector<GameProcess*> players = getPlayers();
        EXPECT_TRUE(playInTurn(players, [&] { return std::ranges::all_of(players, hasNoticed); }))
            << "A game did not notice at " << place;
    }

    void repairServer(Fault fault) {
        if (fault == Fault::Kill) {
            const int port = server->getPort();
            server.emplace(database, port);
        } else {
            server->signal(SIGCONT);
        }
    }

    TemporaryFolder folder;
    const std::string database = folder.getPath() / "records.db";
    std::optional<ServerProcess> server{std::in_place, database};
    TemporaryFolder device;
    GameProcess game;
    std::string name;
    TemporaryFolder rivalDevice;
    /// The opponent of a PvP match.
    std::optional<GameProcess> rival;
    std::string rivalName;
};

TEST_P(ServerFaultTest, ThePlayerGetsHomeWithNothingLostOrPaidTwice) {
    const auto [moment, fault] = GetParam();
    ASSERT_NO_FATAL_FAILURE((this->*moment.reach)());
    const Holdings confirmed = name.empty() ? Holdings() : readHoldings();
    const Holdings rivalConfirmed = rival ? readHoldingsOf(rivalName) : Holdings();
    ASSERT_NO_FATAL_FAILURE(breakServer(fault));
    repairServer(fault);

    goHome();
    const Holdings after = readHoldings();
    if (!name.empty()) {
        EXPECT_EQ(after, confirmed);
    }
    EXPECT_EQ(game.textOf("moneyLabel"), vorlisk::intToString(after.money));
    if (rival) {
        EXPECT_EQ(readHoldingsOf(rivalName), rivalConfirmed);
    }

    // Nothing that was sent before the fault comes round again.
    std::ignore = playInTurn(
        getPlayers(), [] { return false; }, AftermathSeconds);
    EXPECT_EQ(readHoldings(), after);
}

const Moment AtTheLoadingScreen{"AtTheLoadingScreen", &ServerFaultTest::atLoadingScreen};
const Moment AtHome{"AtHome", &ServerFaultTest::atHome};
const Moment AtTheSelection{"AtTheSelection", &ServerFaultTest::atSelection};
const Moment InTheSearch{"InTheSearch", &ServerFaultTest::inSearch};
const Moment AtTheVersusDialog{"AtTheVersusDialog", &ServerFaultTest::atVersusDialog};
const Moment InTheCountdown{"InTheCountdown", &ServerFaultTest::inCountdown};
const Moment InARound{"InARound", &ServerFaultTest::inRound};
const Moment AtARoundsResult{"AtARoundsResult", &ServerFaultTest::atRoundResult};
const Moment AtTheMatchsResult{"AtTheMatchsResult", &ServerFaultTest::atMatchResult};
const Moment InAPvpCountdown{"InAPvpCountdown", &ServerFaultTest::inAPvpCountdown};
const Moment InAPvpRound{"InAPvpRound", &ServerFaultTest::inAPvpRound};
const Moment WaitingForThePvpOpponent{"WaitingForThePvpOpponent",
                                      &ServerFaultTest::waitingForThePvpOpponent};
const Moment DuringAChestOpening{"DuringAChestOpening", &ServerFaultTest::duringChestOpening};
const Moment WhileTheLotteryShowsAPaidPrize{"WhileTheLotteryShowsAPaidPrize",
                                            &ServerFaultTest::whileTheLotteryShowsAPaidPrize};

INSTANTIATE_TEST_SUITE_P(Killed, ServerFaultTest,
                         Combine(Values(AtTheLoadingScreen, AtHome, AtTheSelection, InTheSearch,
                                        AtTheVersusDialog, InTheCountdown, InARound,
                                        AtARoundsResult, AtTheMatchsResult, InAPvpCountdown,
                                        InAPvpRound, WaitingForThePvpOpponent, DuringAChestOpening,
                                        WhileTheLotteryShowsAPaidPrize),
                                 Values(Fault::Kill)),
                         ServerFaultTest::nameCase);

// A frozen server is given up only after a silence of many seconds, so these two stand for all.
INSTANTIATE_TEST_SUITE_P(Frozen, ServerFaultTest,
                         Combine(Values(InAPvpRound, WhileTheLotteryShowsAPaidPrize),
                                 Values(Fault::Freeze)),
                         ServerFaultTest::nameCase);

// The others, to be run by hand with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_Frozen, ServerFaultTest,
                         Combine(Values(AtTheLoadingScreen, AtHome, AtTheSelection, InTheSearch,
                                        AtTheVersusDialog, InTheCountdown, InARound,
                                        AtARoundsResult, AtTheMatchsResult, InAPvpCountdown,
                                        WaitingForThePvpOpponent, DuringAChestOpening),
                                 Values(Fault::Freeze)),
                         ServerFaultTest::nameCase);

} // namespace test
