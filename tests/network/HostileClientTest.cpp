// A stranger's client against the real server program, with the limits it ships with: each move
// below is one that a hostile player would try. Whatever it gets, two honest players from another
// address must still meet and play, and the records must hold nothing of it.

#include "server/Options.h"
#include "server/Records.h"
#include "support/Folders.h"
#include "support/game/Messages.h"
#include "support/game/RawSocket.h"
#include "support/game/ScriptedClient.h"
#include "support/game/ServerProcess.h"
#include "wire/Protocol.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <poll.h>

#include <chrono>
#include <climits>
#include <functional>
#include <set>

namespace test {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Where the hostile client connects from; the honest players come from 127.0.0.1.
constexpr char HostileAddress[] = "127.0.0.2";
constexpr std::size_t MostServerBytes = 32 * 1024 * 1024;
// The sanitizers' shadow memory and quarantine would count as the server's own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IsMemoryMeasured = false;
#else
constexpr bool IsMemoryMeasured = true;
#endif

const server::Limits Shipped;
const server::PlayerRecord NewPlayer;
/// How often the anonymous client keeps alive, and how long past its limit it waits to be closed.
constexpr int KeepAliveMilliseconds = 1000;
constexpr auto Patience = 10s;
/// The two who play after each move.
constexpr std::size_t HonestPlayers = 2;

/// What the records hold: every player, and every player's matches.
struct Snapshot {
    std::vector<server::PlayerRecord> players;
    std::vector<std::vector<server::MatchRecord>> matches;
};

/// The server, a hostile client's ways onto it, and an honest player who watches.
class Stage {
    // First, since the players below are made in them.
    TemporaryFolder folder_;
    ServerProcess server_{(folder_.getPath() / "records.db").string()};
    server::Records records_{folder_.getPath() / "records.db"};

public:
    int getPort() const { return server_.getPort(); }
    std::size_t getServerPeakBytes() const { return server_.getPeakBytes(); }

    /// A registered name, made behind the server's back.
    std::string addPlayer() { return records_.addPlayer(); }

    RawSocket connectFromAfar() const { return RawSocket::connect(getPort(), HostileAddress); }

    /// From the hostile address, logged in under a registered name.
    RawSocket logInFromAfar(const std::string& name) {
        RawSocket client = connectFromAfar();
        client.send(makeLogin(name));
        const auto reply = client.receive();
        EXPECT_EQ(reply.value_or(wire::Object())["type"], wire::type::Login) << name;
        return client;
    }
    RawSocket logInFromAfar() { return logInFromAfar(mover); }

    /// Returns once the server has handled all that the client has sent, with what it answered.
    static std::vector<wire::Object> sync(RawSocket& client) {
        EXPECT_TRUE(client.send({{"type", wire::type::Ping}, {"id", 1}}));
        std::vector<wire::Object> answers;
        for (auto message = client.receive(); message; message = client.receive()) {
            if ((*message)["type"] == wire::type::Ping) {
                return answers;
            }
            answers.push_back(std::move(*message));
        }
        ADD_FAILURE() << "The server hung up";
        return answers;
    }

    /// Makes a room for the client and joins it. Returns its id, or 0 when the server refuses.
    static int hostRoom(RawSocket& client, const std::string& roomName) {
        client.send(
            makeCommand("vorlisk_create_room",
                        {{"roomName", roomName}, {"mapName", "rock"}, {"medal", NewPlayer.medal}}));
        for (auto reply = client.receive(); reply; reply = client.receive()) {
            const std::string& type = (*reply)["type"].asText();
            if (type == wire::type::RoomCreationError) {
                return 0;
            }
            const wire::Object& room = (*reply)["room"].asObject();
            if (type == wire::type::RoomAdd && room["name"] == roomName) {
                client.send({{"type", wire::type::JoinRoom}, {"roomId", room["id"]}});
                EXPECT_TRUE(client.receive(wire::type::JoinRoom));
                return room["id"].asInt();
            }
        }
        ADD_FAILURE() << "The server hung up on " << roomName;
        return 0;
    }

    Snapshot takeSnapshot() {
        Snapshot snapshot{records_.getLeaderboard(0, INT_MAX), {}};
        for (const server::PlayerRecord& player : snapshot.players) {
            snapshot.matches.push_back(records_.getMatches(player.name, server::MaxRows));
        }
        return snapshot;
    }

    const std::string mover = addPlayer();
    /// Logged in from the honest address before the move is made.
    ScriptedClient watcher{getPort(), addPlayer()};
    /// What the move leaves open, such as connections, while the honest players play.
    std::vector<RawSocket> leftovers;
};

struct HostileMove {
    const char* name;
    /// Makes the move, and checks what the mover and the watcher got.
    std::function<void(Stage&)> make;
    /// The accounts that the move may leave behind.
    std::size_t accountsMade = 0;
};

void PrintTo(const HostileMove& move, std::ostream* out) {
    *out << move.name;
}

/// Every message that the watcher got was one of these types.
void expectOnly(ScriptedClient& watcher, const std::set<std::string>& types) {
    for (const wire::Object& message : watcher.takeAll()) {
        EXPECT_TRUE(types.contains(message["type"].asText())) << testing::PrintToString(message);
    }
}

/// Texts that are not UTF-8, in every place where the server used to keep or pass them on.
void sendBrokenTexts(Stage& stage) {
    const std::function<wire::Object(int roomId)> moves[] = {
        [](int roomId) {
            return wire::Object{{"type", wire::type::RoomVariables},
                                {"roomId", roomId},
                                {"variables", wire::Object{{"player1Nickname", "\xff\xfe"}}}};
        },
        [](int) {
            return makeCommand("vorlisk_update_player", {{"a", "\xc0\x80"}});
        },
        [](int) {
            return wire::Object{{"type", wire::type::UserVariables},
                                {"variables", wire::Object{{"v", "\xed\xa0\x80"}}}};
        },
        [](int) {
            return makeCommand("vorlisk_update_item", {{"\xff", 1}});
        },
        [](int) {
            return makeCommand("vorlisk_select_character", {{"characterName", "R\xffse"}});
        },
        [](int) {
            return makeCommand("vorlisk_ranged_attack",
                               {{"deep", wire::Array{wire::Array{"\x80"}}}});
        },
    };
    for (const auto& move : moves) {
        RawSocket mover = stage.logInFromAfar();
        const int roomId = Stage::hostRoom(mover, "broken");
        ASSERT_TRUE(stage.watcher.joinRoom(roomId));
        stage.watcher.takeAll();

        mover.send(move(roomId));
        EXPECT_TRUE(mover.waitForEnd());
        expectOnly(stage.watcher, {wire::type::UserExit, wire::type::RoomState});
        stage.watcher.leaveRoom();
        stage.watcher.takeAll();
    }
}

const HostileMove Moves[] = {
    {"ARoomNameThatIsNotUtf8",
     [](Stage& stage) {
         RawSocket mover = stage.logInFromAfar();
         mover.send(makeCommand("vorlisk_create_room",
                                {{"roomName", "\xff\xfe\xc0\x80"}, {"mapName", "rock"}}));
         EXPECT_TRUE(mover.waitForEnd());
         EXPECT_THAT(stage.watcher.take(wire::type::RoomAdd), IsEmpty());
     }},
    {"TextsThatAreNotUtf8InARoom", sendBrokenTexts},
    {"RoomsForLevelsThatDoNotExist",
     [](Stage& stage) {
         RawSocket mover = stage.logInFromAfar();
         const std::string names[] = {"../../etc/passwd", std::string("rock\0", 5), "ROCK", "rock ",
                                      "nosuchmap",        "assets/map/rock",        ""};
         for (const std::string& name : names) {
             mover.send(makeCommand("vorlisk_create_room",
                                    {{"roomName", "room " + name}, {"mapName", name}}));
             EXPECT_TRUE(mover.receive(wire::type::RoomCreationError)) << name;
         }
         mover.send(makeCommand("vorlisk_create_room", {{"roomName", "x"}, {"mapName", 1}}));
         EXPECT_TRUE(mover.receive(wire::type::RoomCreationError));
         EXPECT_THAT(stage.watcher.take(wire::type::RoomAdd), IsEmpty());
     }},
    {"ACharacterThatTheGameDoesNotHave",
     [](Stage& stage) {
         RawSocket mover = stage.logInFromAfar();
         for (const char* name : {"NoSuchCharacter", "peter", "Rose ", "../Rose", ""}) {
             mover.send(makeCommand("vorlisk_select_character", {{"characterName", name}}));
         }
         mover.send(makeCommand("vorlisk_user_info"));
         const auto reply = mover.receive(wire::type::Extension);
         ASSERT_TRUE(reply);
         EXPECT_EQ((*reply)["params"].asObject()["user"].asObject()["charname"],
                   NewPlayer.character);
     }},
    {"ASeatThatClaimsToBeSomebodyElse",
     [](Stage& stage) {
         RawSocket mover = stage.logInFromAfar();
         const int roomId = Stage::hostRoom(mover, "impostor");
         ASSERT_TRUE(stage.watcher.joinRoom(roomId));
         stage.watcher.introduce();
         const wire::Object claims{{"player1LoginName", "guest1"},
                                   {"player1Nickname", "Admin<script>"},
                                   {"player1CharacterName", "NoSuchCharacter"},
                                   {"player1Medal", INT_MAX}};
         const wire::Object truth{{"player1LoginName", stage.mover},
                                  {"player1Nickname", stage.mover},
                                  {"player1CharacterName", NewPlayer.character},
                                  {"player1Medal", NewPlayer.medal}};
         mover.send(
             {{"type", wire::type::RoomVariables}, {"roomId", roomId}, {"variables", claims}});
         // And once more in the middle of a round, which a ranking match would score.
         stage.watcher.setReady(1);
         mover.send(makeCommand("vorlisk_ready", {{"playerId", 1}, {"round", 1}}));
         mover.send({{"type", wire::type::RoomVariables},
                     {"roomId", roomId},
                     {"variables", wire::Object{{"player1Medal", 1}}}});
         Stage::sync(mover);

         std::vector<wire::Object> shown;
         for (const wire::Object& message : stage.watcher.take(wire::type::RoomVariables)) {
             if (message["variables"].asObject().contains("player1Medal")) {
                 shown.push_back(message["variables"].asObject());
             }
         }
         EXPECT_THAT(shown, ElementsAre(truth, wire::Object{{"player1Medal", NewPlayer.medal}}));
     }},
    {"ABotThatNoGameWouldMake",
     [](Stage& stage) {
         RawSocket mover = stage.logInFromAfar();
         const int roomId = Stage::hostRoom(mover, "forged bot");
         const wire::Object bot{{"player2LoginName", "___ai"},
                                {"player2Nickname", "guest7"},
                                {"player2CharacterName", "Rose"},
                                {"player2Medal", 0}};
         const std::pair<const char*, wire::Value> forgeries[] = {
             {"player2Nickname", "Admin<script>"},
             {"player2Nickname", "guest"},
             {"player2Nickname", "guest12x"},
             {"player2Nickname", "AI "},
             {"player2Nickname", 7},
             {"player2CharacterName", "NoSuchCharacter"},
             {"player2CharacterName", true},
             {"player2Medal", INT_MAX},
             {"player2Medal", -1},
             {"player2Medal", server::MaxBotMedal + 1},
             {"player2Medal", "0"},
         };
         for (const auto& [name, value] : forgeries) {
             wire::Object variables = bot;
             variables.set(name, value);
             mover.send({{"type", wire::type::RoomVariables},
                         {"roomId", roomId},
                         {"variables", variables}});
         }
         for (const wire::Object& answer : Stage::sync(mover)) {
             EXPECT_NE(answer["type"], wire::type::RoomVariables);
         }
         // The seat is still free, and the honest player who takes it finds no bot there.
         ASSERT_TRUE(stage.watcher.joinRoom(roomId));
         const auto joined = stage.watcher.take(wire::type::JoinRoom);
         ASSERT_THAT(joined, SizeIs(1));
         EXPECT_FALSE(joined[0]["variables"].asObject().contains("player2LoginName"));
     }},
    {"AnAnonymousLoginKeptAliveWithPings",
     [](Stage& stage) {
         RawSocket mover = stage.connectFromAfar();
         mover.send(makeLogin(""));
         ASSERT_TRUE(mover.receive(wire::type::Login));
         using Clock = std::chrono::steady_clock;
         const auto giveUp = Clock::now() + Shipped.timeWithoutLogin + Patience;
         pollfd wait{.fd = mover.getDescriptor(), .events = POLLIN, .revents = 0};
         while (Clock::now() < giveUp &&
                mover.send(makeCommand("vorlisk_keep_alive", {{"b", true}})) &&
                mover.send({{"type", wire::type::Ping}, {"id", 1}}) &&
                mover.receive(wire::type::Ping)) {
             // A second between keep-alives, or less once the server hangs up.
             poll(&wait, 1, KeepAliveMilliseconds);
         }
         EXPECT_LT(Clock::now(), giveUp);
         EXPECT_TRUE(mover.waitForEnd());
     }},
    {"RoomsMadeAndDroppedInALoop",
     [](Stage& stage) {
         RawSocket mover = stage.logInFromAfar();
         int made = 0;
         for (int loop = 0; loop < Shipped.roomsPerAddress + 10; ++loop) {
             if (const int roomId = Stage::hostRoom(mover, "loop" + std::to_string(loop))) {
                 ++made;
                 mover.send({{"type", wire::type::LeaveRoom}, {"roomId", roomId}});
             }
         }
         EXPECT_EQ(made, Shipped.roomsPerAddress);
         // Each room that the mover made and dropped told every player of it twice, and no more.
         EXPECT_THAT(stage.watcher.take(wire::type::RoomAdd), SizeIs(Shipped.roomsPerAddress));
         EXPECT_THAT(stage.watcher.take(wire::type::RoomRemove), SizeIs(Shipped.roomsPerAddress));
     }},
    {"EveryLimitOfOneAddressAtOnce",
     [](Stage& stage) {
         std::vector<RawSocket>& connections = stage.leftovers;
         for (std::size_t index = 0; index < Shipped.connectionsPerAddress; ++index) {
             connections.push_back(stage.connectFromAfar());
             Stage::sync(connections.back());
         }
         RawSocket oneTooMany = stage.connectFromAfar();
         EXPECT_TRUE(oneTooMany.waitForEnd());

         // Throw-away accounts, three to a connection, until the address has had its share.
         std::vector<std::string> names;
         int refused = 0;
         for (RawSocket& connection : connections) {
             connection.send(makeLogin(""));
             connection.receive(wire::type::Login);
             for (int attempt = 0; attempt < Shipped.registrations; ++attempt) {
                 connection.send(makeCommand("vorlisk_add_user"));
                 const auto reply = connection.receive(wire::type::Extension);
                 ASSERT_TRUE(reply);
                 const wire::Object& params = (*reply)["params"].asObject();
                 if (params["success"].asBool()) {
                     names.push_back(params["name"].asText());
                 } else {
                     ++refused;
                 }
             }
             connection.send({{"type", wire::type::Logout}});
             if (std::ssize(names) + refused > Shipped.registrationsPerAddress) {
                 break;
             }
         }
         EXPECT_THAT(names, SizeIs(Shipped.registrationsPerAddress));
         EXPECT_GT(refused, 0);

         // Every connection under a name, each making rooms until it is refused.
         int rooms = 0;
         for (std::size_t index = 0; index < connections.size(); ++index) {
             RawSocket& connection = connections[index];
             connection.send(makeLogin(index < names.size() ? names[index] : stage.addPlayer()));
             ASSERT_TRUE(connection.receive(wire::type::Login));
             for (int room = 0; room <= Shipped.waitingRooms; ++room) {
                 connection.send(makeCommand(
                     "vorlisk_create_room",
                     {{"roomName", fmt::format("held {} {}", index, room)}, {"mapName", "rock"}}));
                 Stage::sync(connection);
             }
         }
         for (const wire::Object& room : stage.watcher.take(wire::type::RoomAdd)) {
             rooms += room["room"].asObject()["name"].asText().starts_with("held") ? 1 : 0;
         }
         EXPECT_EQ(rooms, Shipped.roomsPerAddress);

         // An honest newcomer still registers.
         ScriptedClient newcomer(stage.getPort(), "");
         EXPECT_EQ(newcomer.ask("vorlisk_add_user")["success"], true);
     },
     // Those registered, those that the rest of the connections logged in under, and the newcomer.
     Shipped.connectionsPerAddress + 1},
};

} // namespace

class HostileClientTest : public testing::TestWithParam<HostileMove> {
protected:
    /// Two honest players meet in a room and play a round to its end.
    void expectHonestMatch() {
        ScriptedClient host(stage.getPort(), stage.addPlayer());
        ScriptedClient guest(stage.getPort(), stage.addPlayer());
        const int roomId = host.hostRoom("honest");
        ASSERT_TRUE(guest.joinRoom(roomId));
        guest.introduce();
        for (ScriptedClient* player : {&host, &guest}) {
            player->setReady(1);
        }
        host.sendCommand("vorlisk_end_round_request", {{"round", 1}, {"result", 1}});
        EXPECT_THAT(guest.takeCommands("vorlisk_end_round_request"),
                    ElementsAre(wire::Object{{"round", 1}, {"result", 1}}));
        EXPECT_TRUE(host.isConnected() && guest.isConnected());
    }

    Stage stage;
};

TEST_P(HostileClientTest, LeavesHonestPlayersTheirGameAndTheRecordsAsTheyWere) {
    const Snapshot before = stage.takeSnapshot();
    GetParam().make(stage);
    EXPECT_TRUE(stage.watcher.isConnected());

    // The honest players are made after the move, and counted with what it may have made.
    expectHonestMatch();
    const Snapshot after = stage.takeSnapshot();
    ASSERT_EQ(after.players.size(),
              before.players.size() + GetParam().accountsMade + HonestPlayers);
    for (std::size_t index = 0; index < before.players.size(); ++index) {
        EXPECT_TRUE(after.players[index] == before.players[index]) << before.players[index].name;
        EXPECT_TRUE(after.matches[index] == before.matches[index]) << before.players[index].name;
    }
    if (IsMemoryMeasured) {
        EXPECT_LT(stage.getServerPeakBytes(), MostServerBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileClientTest, testing::ValuesIn(Moves),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace test
