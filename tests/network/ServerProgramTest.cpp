/*
 * Runs the server as a separate process and judges it by its exit code, its output, its answers
 * over sockets and the database file. Two tests put a player into that file first, then start the
 * program on it and talk to it as a client. The last one kills and restarts it on the same file to
 * compare the stored money with the confirmed payments.
 */
#include "server/Records.h"
#include "support/EngineTest.h"
#include "support/game/RawSocket.h"
#include "support/game/ScriptedClient.h"
#include "support/game/ServerProcess.h"
#include "wire/Protocol.h"

#include <csignal>

namespace test {

using testing::HasSubstr;

class ServerProgramTest : public EngineTest {
protected:
    /// Starts the program on a free port and gives that.
    int start(const std::vector<std::string>& arguments = {}) {
        // Emplacing destroys the previous ServerProcess before making the next, so a test can
        // restart on the same database, but must ask for the port again.
        return program.emplace(database, 0, arguments).getPort();
    }

    const std::string database = folder.getPath() / "records.db";
    std::optional<ServerProcess> program;
};

TEST_F(ServerProgramTest, ServesRankingRoomsOnRequestAndStopsCleanly) {
    // The temporary Records is gone at the end of this statement, before the program starts on the
    // same file.
    const std::string name = server::Records(database).addPlayer();
    ScriptedClient client(start({"--ranking-rooms"}), name);
    client.hostRoom("room");
    EXPECT_EQ(client.take(wire::type::JoinRoom).at(0)["variables"].asObject()["ranking"], true);

    program->signal(SIGTERM);
    EXPECT_EQ(program->wait(), 0) << program->getOutput();
    EXPECT_FALSE(client.isConnected());
}

TEST_F(ServerProgramTest, SaysWhyItCannotStart) {
    const RawSocket taken = RawSocket::listen();
    const std::string garbage = folder.write("garbage.db", std::string(2000, 'x'));
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--port", std::to_string(taken.getPort()), "--db", database}, "already in use"},
        {{"--listen", "nonsense", "--db", database}, "cannot listen on nonsense"},
        {{"--port", "0", "--db", database + "/no/such.db"}, "cannot use the database"},
        {{"--port", "0", "--db", garbage}, "not a database"},
    };
    for (const auto& [arguments, complaint] : cases) {
        Process refused("vorlisk-server", arguments);
        EXPECT_EQ(refused.wait(), 1);
        EXPECT_THAT(refused.getOutput(), HasSubstr(complaint));
    }
    EXPECT_EQ(folder.read("garbage.db"), std::string(2000, 'x'));
}

TEST_F(ServerProgramTest, EveryConfirmedChangeOutlivesBeingKilledAmidWrites) {
    constexpr int InFlight = 200;
    const std::string name = server::Records(database).addPlayer();
    const wire::Object payment = makeCommand("vorlisk_add_money", {{"amount", 1}});
    int port = start();
    int money = 0;
    for (const int confirmationsBeforeKill : {1, 150, 700}) {
        RawSocket client = RawSocket::connect(port);
        client.send(makeLogin(name));
        for (int count = 0; count < InFlight; ++count) {
            client.send(payment);
        }
        int confirmed = 0;
        // Goes on after the kill until the connection gives nothing more, so replies already under
        // way still count as confirmed.
        while (const auto reply = client.receive(wire::type::Extension)) {
            ASSERT_EQ((*reply)["params"].asObject()["success"], true);
            client.send(payment);
            if (++confirmed == confirmationsBeforeKill) {
                program->signal(SIGKILL);
            }
        }
        ASSERT_EQ(program->wait(), 128 + SIGKILL);

        port = start();
        const wire::Object reply = ScriptedClient(port, name).ask("vorlisk_user_info");
        const int before = std::exchange(money, reply["user"].asObject()["money"].asInt());
        // Confirmed payments must be stored, while the up to 200 unanswered ones may or may not
        // be. With 150 confirmed, the money may grow by 150 to 350.
        EXPECT_GE(money - before, confirmed);
        EXPECT_LE(money - before, confirmed + InFlight);
    }
}

} // namespace test
