/*
 * Puts the client side in front of servers that misbehave. The BadServerTest cases drive the
 * bridge, with the test writing the server's messages by hand; the Transport cases use the
 * transport alone, some with very short timeouts. In both, network waits run in real time, while
 * the bridge's timers move only with stepSeconds(). The checks are that bad input, silence and
 * floods end in a definite event, reason or log line.
 */
#include "client-kit/SmartFox.h"
#include "network/NetworkTest.h"
#include "smartfox/requests/SFSessionRequests.h"
#include "support/game/RawSocket.h"
#include "wire/Protocol.h"

#include <limits>

namespace test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Kind = Sfs2X::Arrival::Kind;

namespace {

// Takes one arrival and leaves later ones queued. If none comes in time, value() throws and ends
// the test.
Sfs2X::Arrival awaitArrival(Sfs2X::Transport& transport) {
    EXPECT_TRUE(waitUntil([&] { return transport.countArrivals() > 0; }));
    return transport.takeArrival().value();
}

} // namespace

/// The bridge, connected to a socket on which the test plays the server.
class BadServerTest : public NetworkTest {
protected:
    // The system completes a connection while it is still in the listener's queue, so the bridge
    // can report "connected" before accept() is called.
    RawSocket connect() {
        bridge.setServerAddress("127.0.0.1", listener.getPort());
        bridge.connect();
        EXPECT_THAT(pumpUntil("connected"), ElementsAre("connected"));
        return listener.accept();
    }

    /// Takes no steps, so that the bridge's timers stand still.
    std::vector<std::string> pumpUntil(const std::string& event) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!std::ranges::count(events, event) && std::chrono::steady_clock::now() < deadline) {
            bridge.getClient()->ProcessEvents();
            std::this_thread::yield();
        }
        // Returns everything that came, including events before the awaited one, and leaves the
        // list empty for the next call. After a timeout the awaited event is simply missing, and
        // the caller's matcher fails.
        return std::exchange(events, {});
    }

    // Must be declared before the server socket, whose initializer calls connect() and needs this
    // port.
    RawSocket listener = RawSocket::listen();
    RawSocket server = connect();
};

TEST_F(BadServerTest, KeepAlivesAreSentEveryTwoSecondsWhileLoggedIn) {
    // Time passed before the login must send nothing; a keep-alive from here would arrive first
    // and upset the order checked below.
    stepSeconds(4.5f);
    server.send({{"type", wire::type::Login}});
    pumpUntil("login ");
    stepSeconds(4);
    // Created after four logged-in seconds, so the two keep-alives sent in that time hold the two
    // numbers before its own. The raw request below goes out with just the parameters given,
    // without a requestId.
    const sf::VersionRequest typed;
    bridge.sendRequest(typed);
    bridge.sendRequest("RAW", sf::KeepAliveRequest().build());

    const auto keepAlive = [](int id) {
        return makeCommand("vorlisk_keep_alive", {{"b", true}, {"requestId", id}});
    };
    for (const wire::Object& expected :
         {keepAlive(typed.getId() - 2), keepAlive(typed.getId() - 1),
          makeCommand("vorlisk_version", {{"requestId", typed.getId()}}),
          makeCommand("RAW", {{"b", true}})}) {
        EXPECT_EQ(server.receive(wire::type::Extension), expected);
    }
}

TEST_F(BadServerTest, AMessageThatCannotBeReadReachesNoListenerAndLogsOneLine) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    // Each one lacks a field, has one of the wrong kind, or carries a number that is not finite.
    const wire::Object unreadable[] = {
        makeCommand("vorlisk_add_user", {{"success", true}}),
        makeCommand("vorlisk_set_character_list", {{"success", true}, {"characters", 1}}),
        makeCommand("vorlisk_user_info", {{"user", wire::Object{{"name", "guest1"}}}}),
        makeCommand("vorlisk_update_player", {{"x", NotANumber}}),
        makeCommand("vorlisk_update_item", {{"y", -Infinite}}),
        makeCommand("vorlisk_update_object"),
        makeCommand("vorlisk_update_object",
                    {{"objects", wire::Array{wire::Object(), wire::Object{{"x", Infinite}}}}}),
    };
    const std::size_t linesBefore = log.getLines().size();
    for (const wire::Object& message : unreadable) {
        server.send(message);
    }
    // A failure without a character list is readable, unlike the success above whose list is a
    // number, and so it reaches its listener.
    server.send(makeCommand("vorlisk_set_character_list", {{"success", false}}));
    // Messages keep their order, so once this one is delivered all the earlier ones have been
    // dealt with.
    server.send(makeCommand("last"));

    EXPECT_THAT(pumpUntil("last"), ElementsAre("vorlisk_set_character_list", "last"));
    EXPECT_EQ(log.getLines().size() - linesBefore, std::size(unreadable));
}

TEST_F(BadServerTest, AnUndecodableFrameIsALostConnection) {
    // A good message ahead of the broken frame is still delivered, and the loss comes after it.
    server.send(makeCommand("before"));
    server.write("\xff\xff\xff\xff");
    EXPECT_THAT(pumpUntil("lost"), ElementsAre("before", "lost"));
}

TEST(Transport, AConnectThatHangsFails) {
    const RawSocket listener = RawSocket::listen(0);
    // Takes the place in the queue of a listener that accepts nobody, so the transport's own
    // attempt gets no answer and runs into its 50 ms limit.
    const RawSocket waiting = RawSocket::connect(listener.getPort());
    Sfs2X::Transport transport({.connect = 50ms});
    transport.connect("127.0.0.1", listener.getPort());

    const auto arrival = awaitArrival(transport);
    EXPECT_EQ(arrival.kind, Kind::ConnectFailed);
    EXPECT_EQ(arrival.reason, "timed out");
}

TEST(Transport, AServerThatStopsAnsweringPingsIsLost) {
    const RawSocket listener = RawSocket::listen();
    Sfs2X::Transport transport({.heartbeat = 10ms, .silence = 50ms});
    // Nobody accepts or answers here. The system alone completes the connection, which gives
    // Connected first and Lost once the silence has lasted too long.
    transport.connect("localhost", listener.getPort());
    EXPECT_EQ(awaitArrival(transport).kind, Kind::Connected);
    EXPECT_EQ(awaitArrival(transport).kind, Kind::Lost);
}

TEST(Transport, AFloodEndsTheConnectionOnlyWhenItPilesUpUnread) {
    const RawSocket listener = RawSocket::listen();
    Sfs2X::Transport transport;
    transport.connect("127.0.0.1", listener.getPort());
    const RawSocket server = listener.accept();
    EXPECT_EQ(awaitArrival(transport).kind, Kind::Connected);
    const std::string frame = wire::encodeFrame({{"text", std::string(200'000, 'x')}});
    constexpr int Flood = 50;

    // Taken one at a time, 50 frames of 200,000 characters pass without harm, so the total amount
    // is not what ends a connection.
    for (int count = 0; count < Flood; ++count) {
        server.write(frame);
        ASSERT_EQ(awaitArrival(transport).kind, Kind::Message);
    }

    for (int count = 0; count < Flood; ++count) {
        server.write(frame);
    }
    // A refused send shows that the connection has ended, without taking anything from the queue.
    ASSERT_TRUE(waitUntil([&] { return !transport.send({}); }));
    // Fewer than 50 arrivals means that the flood was cut off before all of it was queued.
    EXPECT_LT(transport.countArrivals(), std::size_t{Flood});
    // The reason is in the last arrival, behind the messages that were queued before the end.
    while (transport.countArrivals() > 1) {
        transport.takeArrival();
    }
    EXPECT_EQ(awaitArrival(transport).reason, "too many unread messages");
}

TEST(Transport, SendingToAServerThatDoesNotReadNeverBlocksAndEndsTheConnection) {
    const RawSocket listener = RawSocket::listen();
    Sfs2X::Transport transport;
    transport.connect("127.0.0.1", listener.getPort());
    EXPECT_EQ(awaitArrival(transport).kind, Kind::Connected);
    // The text alone fills the largest body, so with its key the message is too big. It is
    // refused, but the connection goes on: the reason at the end is a different one.
    EXPECT_FALSE(transport.send({{"oversized", std::string(wire::MaxBodyBytes, 'x')}}));

    const wire::Object large{{"text", std::string(200'000, 'x')}};
    // Every poll adds another 200,000 characters that nobody reads, until send() returns false
    // instead of waiting for room.
    EXPECT_TRUE(waitUntil([&] { return !transport.send(large); }));
    EXPECT_EQ(awaitArrival(transport).reason, "the peer does not read");
}

} // namespace test
