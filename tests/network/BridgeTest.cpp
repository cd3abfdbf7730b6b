/*
 * Runs the bridge against a working test server and follows the events it reports through
 * connecting, logging in, registering, losing the connection and connecting again. Replies are
 * held until the bridge is pumped, so a test sends first and then collects, and it often empties
 * the event list before the part it checks. Other cases cover the listeners: their order, their
 * removal during a call, and sends from two threads. Each test has a server of its own, on which
 * the first player is guest1.
 */
#include "Settings.h"
#include "client-kit/SmartFox.h"
#include "network/NetworkTest.h"
#include "smartfox/requests/SFProfileRequests.h"
#include "smartfox/requests/SFSessionRequests.h"
#include "support/game/ScriptedClient.h"

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

class BridgeTest : public NetworkTest {
protected:
    /// A listener that adds its letter to `calls` for each reply, and then does what it is given.
    auto listenAs(
        char letter, const std::function<void()>& then = [] {}) {
        // The letter and the function are copied into the listener, which is called long after
        // this method has returned.
        return listen<sf::ExtensionResponseListener>([=, this](const auto&, const auto&) {
            calls += letter;
            then();
        });
    }

    // One request brings one reply, so the string shows who was called for it and in which order.
    // It is emptied for the next round.
    std::string callListeners() {
        ask(sf::VersionRequest());
        return std::exchange(calls, "");
    }

    TestServer server;
    std::string calls;
};

TEST(IdleBridge, DoesNothingUntilItIsInitializedOnce) {
    auto& bridge = sf::Bridge::getInstance();
    // Steps the bridge while it has no client yet; the steps must neither fail nor create one.
    stepSeconds(3);
    // -1 means that no latency has been measured so far.
    EXPECT_EQ(bridge.getLatency(), -1);
    EXPECT_EQ(bridge.getRoomManager(), nullptr);

    bridge.initialize();
    const auto client = bridge.getClient();
    // Initializing again must keep the client that is already there.
    bridge.initialize();
    EXPECT_EQ(bridge.getClient(), client);
}

TEST_F(BridgeTest, ANewPlayerRegistersAndLogsInAgain) {
    bridge.connect();
    EXPECT_THAT(takeEvents(), ElementsAre("connected"));
    // Without a name this is an anonymous login, reported as "login " with nothing after the
    // blank. It is enough to ask for the version and to register.
    bridge.logIn();
    EXPECT_THAT(takeEvents(), ElementsAre("login "));
    EXPECT_EQ(ask(sf::VersionRequest())->GetInt("vercode"), 15);

    const sf::AddUserRequest::Parser registration(ask(sf::AddUserRequest()));
    ASSERT_TRUE(registration.success());
    EXPECT_EQ(registration.getName(), "guest1");
    // Registering does not change who is logged in; the new name counts only after logging out and
    // in again.
    bridge.logOut();
    bridge.logIn("guest1", settings::LoginPassword);
    EXPECT_THAT(takeEvents(), ElementsAre("logout", "login guest1"));

    // The whole record of a fresh player. It is compared in one piece, so a field added, dropped
    // or changed on the server fails the test.
    const wire::Object profile{{"id", 1},
                               {"name", "guest1"},
                               {"nickname", "Z3Vlc3Qx"},
                               {"pvp", false},
                               {"exp", 0},
                               {"maxexp", 100},
                               {"level", 1},
                               {"money", 0},
                               {"medal", 1000},
                               {"charname", "Peter"},
                               {"charlist", ""},
                               {"chestwin", 0},
                               {"chestlux", 0},
                               {"achievelist", ""}};
    EXPECT_EQ(ask(sf::UserInfoRequest())->Values()["user"].asObject(), profile);
}

TEST_F(BridgeTest, ALoginNeedsAKnownNameAndThePasswordWhichIsNeverLogged) {
    const std::string name = server.addPlayer();
    bridge.connect();
    takeEvents();
    // An empty password, an unknown name, and name and password swapped. All three get the same
    // answer, which does not tell whether the name exists. The swapped one sends the password as a
    // name, so the log check below covers that case too.
    bridge.logIn(name, "");
    bridge.logIn("guest99", settings::LoginPassword);
    bridge.logIn(settings::LoginPassword, name);
    EXPECT_THAT(
        takeEvents(),
        testing::AllOf(testing::SizeIs(3), testing::Each("login error 2: Wrong name or password")));

    bridge.logIn(name, settings::LoginPassword);
    bridge.logIn();
    EXPECT_THAT(takeEvents(), ElementsAre("login guest1", "login error 3: Already logged in"));
    EXPECT_THAT(server.getLog(), testing::Contains("connection 1 is guest1"));
    EXPECT_THAT(server.getLog(),
                testing::Not(testing::Contains(testing::HasSubstr(settings::LoginPassword))));
}

TEST_F(BridgeTest, ASecondLoginReplacesTheFirstConnection) {
    const std::string name = server.addPlayer();
    logInBridge(name);
    // Clears the first login's events, so that the loss is the one event left to see.
    takeEvents();
    ScriptedClient second(server.getPort(), name);
    EXPECT_THAT(takeEvents(), ElementsAre("lost"));
    EXPECT_TRUE(second.ask("vorlisk_user_info").contains("user"));
}

TEST_F(BridgeTest, RepliesWaitForThePump) {
    logInBridge("");
    takeEvents();
    bridge.sendRequest(sf::VersionRequest());
    flushBridge();
    // Nothing is delivered during 37 steps, and the next one brings the reply: delivery follows
    // the bridge's own rhythm and not the moment of arrival.
    step(37);
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("vorlisk_version"));
}

TEST_F(BridgeTest, ListenersAreCalledOnceEachInTheOrderOfAdding) {
    logInBridge("");
    listenAs('A');
    const auto b = listenAs('B');
    listenAs('C');
    // Adding a listener twice is refused and does not call it twice: the result is ABC, with a
    // single B.
    EXPECT_FALSE(bridge.addListener(b));
    EXPECT_EQ(callListeners(), "ABC");

    EXPECT_TRUE(bridge.removeListener(b));
    EXPECT_FALSE(bridge.removeListener(b));
    // A listener that is removed and added again goes to the end, which turns ABC into ACB.
    EXPECT_TRUE(bridge.addListener(b));
    EXPECT_EQ(callListeners(), "ACB");
}

TEST_F(BridgeTest, AListenerMayRemoveItselfAndOthers) {
    logInBridge("");
    std::shared_ptr<sf::IListener> a;
    std::shared_ptr<sf::IListener> b;
    a = listenAs('A', [&] {
        // The variable gives up its reference while this very listener is running, so the bridge
        // has to keep it alive until the call is over. B is removed before its turn and is skipped
        // in the same round, hence AC and then C.
        bridge.removeListener(std::exchange(a, nullptr));
        bridge.removeListener(std::exchange(b, nullptr));
    });
    b = listenAs('B');
    listenAs('C');
    EXPECT_EQ(callListeners(), "AC");
    EXPECT_EQ(callListeners(), "C");
}

// A plain test without the fixture, because the fixture itself listens for logouts and the type
// would then never be without a listener.
TEST(IdleBridge, ATypeWhoseListenersHaveAllGoneReachesANewOne) {
    TestServer server;
    logInBridge("");
    auto& bridge = sf::Bridge::getInstance();
    int logouts = 0;
    const auto listener = std::make_shared<sf::LogoutListener>([&] { ++logouts; });
    bridge.addListener(listener);
    bridge.removeListener(listener);
    // The type's list has just become empty. A count of 0 would mean that it is no longer served,
    // 2 that the listener was added twice.
    bridge.addListener(listener);
    bridge.logOut();
    pumpBridge();
    EXPECT_EQ(logouts, 1);
}

TEST_F(BridgeTest, AServerThatGoesIsALostConnectionAndTheLatencyStays) {
    logInBridge(server.addPlayer());
    takeEvents();
    const int latency = bridge.getLatency();
    EXPECT_GE(latency, 0);

    server.stop();
    EXPECT_THAT(takeEvents(), ElementsAre("lost"));
    EXPECT_FALSE(bridge.getClient()->MySelf());
    EXPECT_GE(bridge.getLatency(), 0);
    bridge.connect();
    EXPECT_THAT(takeEvents(), ElementsAre("not connected"));

    // Sent without a connection, the request is dropped and not kept for later: after the restart
    // no version reply turns up among the events.
    bridge.sendRequest(sf::VersionRequest());
    server.start();
    logInBridge("guest1");
    EXPECT_THAT(takeEvents(), ElementsAre("connected", "login guest1"));
}

TEST_F(BridgeTest, ConnectingAgainOrDisconnectingDropsTheOldConnectionQuietly) {
    logInBridge("");
    takeEvents();
    bridge.sendRequest(sf::VersionRequest());
    flushBridge();
    // Connects again before the old reply is collected. Neither that reply nor a "lost" may
    // appear, and the login is gone with the old connection.
    bridge.connect();
    EXPECT_THAT(takeEvents(), ElementsAre("connected"));
    EXPECT_FALSE(bridge.getClient()->MySelf());

    // Disconnects during the first of two replies. The second is then not delivered, and a
    // disconnect of one's own is not reported as a loss.
    listenAs('A', [this] { bridge.disconnect(); });
    bridge.logIn();
    bridge.sendRequest(sf::VersionRequest());
    bridge.sendRequest(sf::VersionRequest());
    EXPECT_THAT(takeEvents(), ElementsAre("login ", "vorlisk_version"));
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(BridgeTest, SendsFromTwoThreadsAllArriveWithNumbersOfTheirOwn) {
    constexpr int SendsPerThread = 500;
    logInBridge(server.addPlayer());
    std::set<int> ids;
    // Called while the bridge is pumped, which happens on the test's own thread, so the set needs
    // no lock.
    listen<sf::ExtensionResponseListener>([&](const std::string&, const sf::Params& params) {
        ids.insert(sf::AddMoneyRequest::Parser(params).getId());
    });
    const auto send = [this] {
        for (int count = 0; count < SendsPerThread; ++count) {
            bridge.sendRequest(sf::AddMoneyRequest().setAmount(1));
        }
    };

    std::thread worker(send);
    send();
    // Pumps while the worker may still be sending; the second call, after join(), collects the
    // rest.
    pumpBridge();
    worker.join();
    pumpBridge();
    // Equal numbers would merge in the set, so 1,000 entries prove that none was given out twice.
    // The money, 1 for each request, shows that each took effect once.
    EXPECT_EQ(ids.size(), 2u * SendsPerThread);
    EXPECT_EQ(server.getPlayer("guest1").money, 2 * SendsPerThread);
}

} // namespace test
