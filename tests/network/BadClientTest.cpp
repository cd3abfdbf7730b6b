/*
 * Connects clients that break the rules to a test server: malformed frames, missing logins,
 * silence, too many requests, or a socket that is not read. The tests check that the offender is
 * cut off or refused, mostly by the server's log, and several also that a second client stays
 * connected. Each test calls start() first, with the limits it wants to reach. Some log lines name
 * a connection by its number, so there the order of connecting matters.
 */
#include "support/EngineTest.h"
#include "support/game/RawSocket.h"
#include "support/game/ScriptedClient.h"
#include "support/game/TestServer.h"
#include "wire/Protocol.h"

namespace test {

using namespace std::chrono_literals;
using namespace std::string_literals;

class BadClientTest : public EngineTest {
protected:
    // Creates the server and takes the port from it; before this call neither member can be used.
    void start(const server::Limits& limits = {}) {
        server::Options options;
        options.limits = limits;
        port = server.emplace(options).getPort();
    }

    // Polls, because the server may write the line after the client has already seen the effect.
    [[nodiscard]] bool waitForLog(const std::string& text) const {
        return waitUntil([&] {
            return testing::Value(server->getLog(), testing::Contains(testing::HasSubstr(text)));
        });
    }

    std::optional<TestServer> server;
    int port = 0;
};

TEST_F(BadClientTest, ABadFrameClosesThatConnectionOnly) {
    start();
    ScriptedClient bystander(port, "");
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them when
    // turned into a string.
    const std::string tooDeep = "\0\0\x10\x03\x81\xa1k"s + std::string(0x1000, '\x91');
    for (const std::string& frame : {"\x7f\0\0\0"s, tooDeep, "\0\0\0\x01\xc1"s, "\0\0\0\0"s}) {
        RawSocket client = RawSocket::connect(port);
        client.write(frame);
        EXPECT_TRUE(client.waitForEnd());
    }

    // Sends the first 10 bytes of a valid login and then ends the stream. Without finishWriting()
    // the server could still be waiting for the rest.
    RawSocket truncated = RawSocket::connect(port);
    truncated.write(wire::encodeFrame(makeLogin("")).substr(0, 10));
    truncated.finishWriting();
    EXPECT_TRUE(truncated.waitForEnd());
    // The bystander connected before all the bad clients and still gets its answer. Five
    // connections were ended, but the count below is four, as one of them is logged in other
    // words.
    EXPECT_EQ(bystander.ask("vorlisk_version")["vercode"], 15);
    // Only now, because the server closes a connection first and logs that afterwards.
    EXPECT_THAT(server->getLog(), testing::Contains(testing::HasSubstr("undecodable")).Times(4));
}

TEST_F(BadClientTest, AFullServerTurnsClientsAwayUntilOneLeaves) {
    start({.connections = 1});
    ScriptedClient first(port);
    EXPECT_FALSE(ScriptedClient(port).isConnected());
    first.disconnect();
    // disconnect() acts on the client's side, so the test waits for the server to notice before it
    // tries the single place again.
    ASSERT_TRUE(waitForLog("ended"));
    EXPECT_TRUE(ScriptedClient(port).isConnected());
}

TEST_F(BadClientTest, OnlyALoginUnderANameKeepsAClientThatPings) {
    start({.timeWithoutLogin = 2s});
    ScriptedClient player(port, server->addPlayer());
    ScriptedClient anonymous(port, "");
    ScriptedClient lingering(port);
    // One client logs in under an empty name and pings at every poll, the other does not log in at
    // all. Neither pinging nor the empty name counts as a login, hence two log lines below.
    EXPECT_TRUE(waitUntil([&] {
        anonymous.sendCommand("vorlisk_keep_alive", {{"b", true}});
        return !anonymous.isConnected() && !lingering.isConnected();
    }));
    EXPECT_TRUE(player.isConnected());
    EXPECT_THAT(server->getLog(),
                testing::Contains(testing::EndsWith("did not log in under a name")).Times(2));
}

TEST_F(BadClientTest, ASilentClientIsDropped) {
    start({.timeWithoutTraffic = 2s});
    ScriptedClient talking(port, "");
    RawSocket silent = RawSocket::connect(port);
    silent.send(makeLogin(""));
    // Ends at the third log line, or early if the wrong client is dropped. The silent one
    // connected second and is therefore connection 2.
    EXPECT_TRUE(waitUntil([&] { return !talking.isConnected() || server->getLog().size() > 2; }));
    EXPECT_THAT(server->getLog(), testing::Contains("connection 2 ended: silent for too long"));
    EXPECT_TRUE(silent.waitForEnd());
}

TEST_F(BadClientTest, RegistrationsRoomsAndFailedLoginsAreCountedPerConnection) {
    start({.failedLogins = 2, .registrations = 1, .waitingRooms = 2});
    ScriptedClient client(port, "");
    EXPECT_EQ(client.ask("vorlisk_add_user")["name"], "guest1");
    // Logging out and in again on the same connection does not reset the count: the second
    // registration is still refused.
    client.send({{"type", wire::type::Logout}});
    client.logIn("guest1");
    EXPECT_EQ(client.ask("vorlisk_add_user")["success"], false);

    // Three rooms against a limit of two give two additions and one error.
    for (const char* name : {"a", "b", "c"}) {
        client.sendCommand("vorlisk_create_room", {{"roomName", name}, {"mapName", "rock"}});
    }
    EXPECT_EQ(client.take(wire::type::RoomAdd).size(), 2u);
    EXPECT_EQ(client.take(wire::type::RoomCreationError).size(), 1u);

    ScriptedClient guesser(port);
    // The wrong zone is the first failed login and the unknown name the second, which reaches the
    // limit and ends the connection.
    guesser.send({{"type", wire::type::Login}, {"zone", "another"}});
    EXPECT_EQ(guesser.take(wire::type::LoginError).at(0)["code"], 1);
    guesser.logIn("nobody");
    EXPECT_FALSE(guesser.isConnected());
}

TEST_F(BadClientTest, AClientThatDoesNotReadIsDroppedAndItsOpponentPlaysOn) {
    start();
    ScriptedClient host(port, server->addPlayer());
    RawSocket deaf = RawSocket::connect(port);
    deaf.send(makeLogin(server->addPlayer()));
    deaf.send({{"type", wire::type::JoinRoom}, {"roomId", host.hostRoom("room")}});
    // Waits until the join is done, so that the host's updates have an opponent to go to. From
    // here on this socket reads nothing.
    ASSERT_TRUE(deaf.receive(wire::type::JoinRoom));

    // Each poll sends another 30,000 characters towards the opponent, until the server gives up on
    // it and tells the host that it left.
    EXPECT_TRUE(waitUntil([&] {
        host.sendCommand("vorlisk_update_player", {{"padding", std::string(30'000, 'x')}});
        return !host.take(wire::type::UserExit).empty();
    }));
    EXPECT_THAT(server->getLog(), testing::Contains("connection 2 ended: the peer does not read"));
    EXPECT_TRUE(host.isConnected());
}

} // namespace test
