#include "TwoPlayersTest.h"

namespace test {

using namespace testing;

enum class Victim { Host, Guest };

std::ostream& operator<<(std::ostream& out, Victim victim) {
    return out << (victim == Victim::Host ? "Host" : "Guest");
}

/// One of the two players goes, at a moment that the parameter names.
template <class Moment>
class LostOpponentTest : public TwoPlayersTest,
                         public WithParamInterface<std::tuple<Victim, Moment>> {
public:
    static std::string nameCase(const TestParamInfo<std::tuple<Victim, Moment>>& info) {
        return PrintToString(std::get<0>(info.param)) + PrintToString(std::get<1>(info.param));
    }

protected:
    bool hostSurvives() const { return std::get<Victim>(this->GetParam()) == Victim::Guest; }
    Moment getMoment() const { return std::get<Moment>(this->GetParam()); }
    GameProcess& victim() { return hostSurvives() ? guest : host; }
    GameProcess& survivor() { return hostSurvives() ? host : guest; }

    /// The survivor has so many rounds left to win, and is then paid for a finished match.
    void finishAlone(int rounds) {
        for (int round = 1; round <= rounds; ++round) {
            ASSERT_NO_FATAL_FAILURE(winRound(survivor()));
            EXPECT_EQ(survivor().textOf("resultLabel"), "You win!");
            closeResults();
        }
        ASSERT_TRUE(playTo(Place::Home));
        const server::PlayerRecord record = server.getPlayer(hostSurvives() ? hostName : guestName);
        EXPECT_EQ(record.winningStars, 2);
        EXPECT_EQ(record.luxuryChests, 1);
    }
};

// In the search

constexpr int PumpsToBeNamedHost = 2;

/// How far the two have got, a step with each pump. The host joins its new room and then gives its
/// name; the guest asks for its seat at once, and gives its name with the first pump.
struct SearchMoment {
    const char* name;
    int hostPumps;
    int guestPumps;
};

std::ostream& operator<<(std::ostream& out, const SearchMoment& moment) {
    return out << moment.name;
}

class KilledInSearchTest : public LostOpponentTest<SearchMoment> {
protected:
    static void search(GameProcess& game, int pumps) {
        game.press("playButton");
        game.order("playToNextPump");
        game.press("chooseButton");
        for (int pump = 0; pump < pumps; ++pump) {
            game.order("playToNextPump");
        }
    }
};

TEST_P(KilledInSearchTest, TheOtherStillGetsAMatch) {
    logIn();
    search(host, getMoment().hostPumps);
    search(guest, getMoment().guestPumps);
    victim().kill();

    // The game notes that its match begins in a half empty room, and what a dead host never said.
    survivor().order("excuse", "function:playIfComplete");
    if (!hostSurvives() && getMoment().hostPumps < PumpsToBeNamedHost) {
        survivor().order("excuse", "SFRoomHelper");
        survivor().order("excuse", "function:findCharacter");
    }
    finishAlone(2);
}

INSTANTIATE_TEST_SUITE_P(, KilledInSearchTest,
                         Values(std::tuple(Victim::Host, SearchMoment{"BeforeItsName", 1, 1}),
                                std::tuple(Victim::Host, SearchMoment{"AfterItsName", 2, 0}),
                                std::tuple(Victim::Guest, SearchMoment{"BeforeItsName", 2, 0}),
                                std::tuple(Victim::Guest,
                                           SearchMoment{"NamedBeforeTheHost", 1, 1})),
                         KilledInSearchTest::nameCase);

using DepartedOpponentTest = TwoPlayersTest;

TEST_F(DepartedOpponentTest, ASearchThatTriesADeadHostsRoomWaitsInItsOwnAndCanBeCancelled) {
    logIn();
    host.startSearch();
    guest.press("playButton");
    play(1.25f);
    guest.order("playToNextPump");
    host.kill();
    guest.press("chooseButton");
    play(5);
    EXPECT_EQ(guest.getPlace(), Place::Search);
    guest.press("cancelButton");
    EXPECT_TRUE(playTo(Place::Selection, 3));
}

// In the match

using KilledInMatchTest = LostOpponentTest<Place>;

TEST_P(KilledInMatchTest, TheOtherFinishesIt) {
    ASSERT_NO_FATAL_FAILURE(openPvpMatch());
    if (getMoment() != Place::Result) {
        ASSERT_TRUE(playTo(getMoment()));
        victim().kill();
        finishAlone(2);
        return;
    }
    // The survivor is already waiting for the next round.
    ASSERT_NO_FATAL_FAILURE(winRound(survivor()));
    survivor().order("closeDialog");
    play(1);
    ASSERT_EQ(survivor().getPlace(), Place::Waiting);
    victim().kill();
    finishAlone(1);
}

INSTANTIATE_TEST_SUITE_P(, KilledInMatchTest,
                         Combine(Values(Victim::Host, Victim::Guest),
                                 Values(Place::Countdown, Place::Round, Place::Result)),
                         KilledInMatchTest::nameCase);

TEST_F(DepartedOpponentTest, WhenTheHostQuitsTheGuestsRoundsStillEndByTimeAndAtTheStar) {
    ASSERT_NO_FATAL_FAILURE(openPvpMatch());
    ASSERT_TRUE(playTo(Place::Round));
    play(1);
    host.quit();
    guest.pressKey(engine::Key::Right);
    ASSERT_TRUE(playTo(Place::Result));
    EXPECT_EQ(guest.textOf("resultLabel"), "You win!");
    closeResults();
    ASSERT_NO_FATAL_FAILURE(winRound(guest));
    closeResults();
    ASSERT_TRUE(playTo(Place::Home));
    EXPECT_EQ(server.getPlayer(guestName).winningStars, 2);
    EXPECT_EQ(server.getPlayer(hostName).luxuryChests, 0);
}

} // namespace test
