#include "QXDialogManager.h"
#include "engine/core/Clock.h"
#include "interfaces/dialogs/MatchHistoryDialog.h"
#include "smartfox/SFBridge.h"
#include "support/game/GameTest.h"
#include "support/game/Monkey.h"
#include "support/game/Person.h"
#include "support/game/TamperingProxy.h"

#include <functional>
#include <set>

namespace test {

using namespace engine;
using namespace testing;

namespace {

constexpr unsigned HostileSeed = 7;
/// Of every hundred messages from the server. Most arrive intact, or the game would get no
/// further than its loading screen.
constexpr int SpoiledShare = 50;
constexpr int HostileGameSeconds = 3600;
constexpr float HostileSpellSeconds = 40;
/// A person heads home in between, so that the monkey starts afresh from there; with a server like
/// this one that need not work.
constexpr float HostileWayHomeSeconds = 60;

/// The game, talking to a real server through a proxy that spoils the server's messages.
class HostileServerTest : public LaunchTest {
protected:
    HostileServerTest() {
        sf::Bridge::getInstance().setServerAddress("127.0.0.1", proxy.getPort());
    }

    TestServer server;
    TamperingProxy proxy{server.getPort(), HostileSeed, SpoiledShare};
};

TEST_F(HostileServerTest, SpoiltMessagesOnEveryScreenCrashNothing) {
    launch();
    waitForServerOnlyAtPumps();

    Monkey monkey(HostileSeed);
    Person person;
    int drops = 0;
    const wallClock::TimePoint start = wallClock::now();
    while (wallClock::now() - start < std::chrono::seconds(HostileGameSeconds)) {
        std::ignore = playUntil(
            [&] {
                monkey.act();
                return false;
            },
            HostileSpellSeconds);
        monkey.letGo();
        if (!person.goHome(HostileWayHomeSeconds)) {
            // A grant waits for its reply with no end, and the reply may have been spoilt. The
            // game can't tell that from a slow server; it gives up once the server has gone.
            proxy.dropConnection();
            ++drops;
        }
        // The game's own checks report what they refuse as assertion lines; any other error line
        // is a fault.
        EXPECT_THAT(log.takeErrors(), Each(HasSubstr(" line:")));
    }

    std::cout << proxy.countSpoiled() << " messages spoilt, " << drops << " connections dropped:";
    for (const std::string& kind : proxy.getSpoiledKinds()) {
        std::cout << ' ' << kind;
    }
    std::cout << "\nSeconds in each place: " << monkey.describeVisits() << '\n';
    // The replies of the loading screen, the home screen and its dialogs, and of the search.
    EXPECT_THAT(proxy.getSpoiledKinds(),
                IsSupersetOf({"vorlisk_version", "vorlisk_add_user", "vorlisk_user_info",
                              "vorlisk_leaderboard", "vorlisk_rank", "vorlisk_add_money",
                              "joinRoom", "roomVariables"}));
}

/// One screen or dialog, the replies to it that the game reads, and what takes the player there
/// from home. What a match reports at its end, the server does not answer.
struct Visit {
    const char* name;
    std::set<std::string> replies;
    std::function<void(Person&, TamperingProxy&)> go;
};

void openLeaderboard(Person& person, TamperingProxy&) {
    std::ignore = person.press("onAchievementButtonPressed");
}

void openMatchHistory(Person&, TamperingProxy&) {
    vorlisk::MatchHistoryDialog::openNode()->refreshHistory()->show(qx::dialog::Dialog::TopLevel);
}

void openFreeChest(Person& person, TamperingProxy&) {
    std::ignore = person.press("freeChestButton");
}

/// Against the bot, which steps in when nobody else is searching; the way home plays it out.
void searchForAMatch(Person& person, TamperingProxy&) {
    std::ignore = person.startSearch();
}

void startAgain(Person&, TamperingProxy& proxy) {
    proxy.dropConnection();
}

const Visit Visits[] = {
    {"Loading", {"vorlisk_version", "vorlisk_add_user", "vorlisk_user_info"}, startAgain},
    {"Leaderboard", {"vorlisk_leaderboard", "vorlisk_rank"}, openLeaderboard},
    {"MatchHistory", {"vorlisk_match_history"}, openMatchHistory},
    {"Chest", {"vorlisk_add_money", "vorlisk_user_info"}, openFreeChest},
    {"Match", {"vorlisk_ready", "vorlisk_end_round_request", "vorlisk_user_info"}, searchForAMatch},
};

constexpr int VisitsPerScreen = 12;
/// Every reply that it reads is spoilt.
constexpr int AllOfThem = 100;
constexpr float VisitSeconds = 20;

class SpoiltRepliesTest : public LaunchTest, public WithParamInterface<Visit> {
protected:
    SpoiltRepliesTest() {
        sf::Bridge::getInstance().setServerAddress("127.0.0.1", proxy.getPort());
    }

    TestServer server;
    TamperingProxy proxy{server.getPort(), HostileSeed, AllOfThem, GetParam().replies};
};

TEST_P(SpoiltRepliesTest, CrashNothing) {
    launch();
    waitForServerOnlyAtPumps();
    Person person;
    for (int visit = 0; visit < VisitsPerScreen; ++visit) {
        if (!person.goHome(HostileWayHomeSeconds)) {
            proxy.dropConnection();
            continue;
        }
        GetParam().go(person, proxy);
        playSeconds(VisitSeconds);
        drawFrame();
        EXPECT_THAT(log.takeErrors(), Each(HasSubstr(" line:"))) << "visit " << visit;
    }
    std::cout << proxy.countSpoiled() << " replies spoilt:";
    for (const std::string& kind : proxy.getSpoiledKinds()) {
        std::cout << ' ' << kind;
    }
    std::cout << '\n';
    EXPECT_EQ(proxy.getSpoiledKinds(), GetParam().replies);
}

INSTANTIATE_TEST_SUITE_P(Screens, SpoiltRepliesTest, ValuesIn(Visits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
