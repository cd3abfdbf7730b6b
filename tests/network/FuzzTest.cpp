/*
 * Sends randomly damaged messages to the server's Zone and to the game's client, and checks that
 * both keep working. A script of two players' messages is played into the zone through recorded
 * sessions, with no socket. The server test damages the script on its way in, while the client
 * test plays it undamaged, keeps the frames that the first player was sent, and writes damaged
 * copies of them to the connected client until the mutator has done its share. Both tests also
 * check that enough messages got past the decoder to make the run worth something.
 */
#include "client-kit/SmartFox.h"
#include "common/AchievementManager.h"
#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "network/NetworkTest.h"
#include "server/Zone.h"
#include "smartfox/requests/SFMatchRequests.h"
#include "support/game/RawSocket.h"
#include "wire/Protocol.h"

#include <limits>

namespace test {

namespace {

// Counts mutated passes only. About every other frame passes untouched, so a test handles roughly
// twice as many.
constexpr int MutatedFrames = 100'000;

/// A session whose frames stay in memory.
class RecordedSession final : public server::Session {
public:
    using Session::Session;

    // The view is copied into a string of its own, since the frames are read after the call has
    // returned.
    void sendFrame(std::string_view frame) override { frames.emplace_back(frame); }
    // Nothing is closed here, so the script goes on speaking through a session that the zone has
    // dropped.
    void drop(const std::string&) override {}

    std::vector<std::string> frames;
};

/// One message, and which of two clients says it.
struct Line {
    // An index into the sessions of FuzzTest::visit, so 0 or 1.
    int speaker;
    wire::Object message;
};

/// A visit of two players that uses every message, in a room that gets this id.
std::vector<Line> writeScript(int roomId) {
    const auto inRoom = [roomId](const char* type, wire::Object keys = {}) {
        keys.set("type", type);
        keys.set("roomId", roomId);
        return keys;
    };
    const auto seat = [&](const std::string& player) {
        return inRoom(wire::type::RoomVariables,
                      {{"variables", wire::Object{{player + "LoginName", "n"},
                                                  {player + "Nickname", "n"},
                                                  {player + "Medal", 1}}}});
    };
    // Builds the parameters with the client's own request classes, so the server gets the keys
    // that the game sends.
    const auto command = [](const sf::IRequest& request) {
        return makeCommand(request.getRequestId(), request.build()->Values());
    };
    const auto createRoom = command(sf::CreateRoomRequest().setRoomName("r").setMapName("rock"));
    // The order matters: both players log in, and the room is made before anybody joins it, takes
    // a seat or plays. A message that the filter destroys is skipped, and the later ones then meet
    // a state that they do not expect.
    std::vector<Line> script{
        {0, makeLogin("guest1")},
        {1, makeLogin("guest2")},
        {0, createRoom},
        {0, inRoom(wire::type::JoinRoom)},
        {0, seat("player1")},
        {1, inRoom(wire::type::JoinRoom)},
        {0, seat("player2")},
        {1, seat("player2")},
        {0, inRoom(wire::type::RoomPassword, {{"password", "p"}})},
        {0, inRoom(wire::type::UserVariables, {{"variables", wire::Object{{"v", 1}}}})},
        {0, command(sf::ReadyRequest().setPlayerId(1).setRound(1))},
        {1, command(sf::ReadyRequest().setPlayerId(2).setRound(2))},
        {1, command(sf::UpdatePlayerRequest())},
        {1, command(sf::UpdateItemRequest())},
        {0, command(sf::UpdateObjectRequest().addObject({}).addObject({}))},
        {1, command(sf::EndRoundRequest().setRound(1))},
        {0, createRoom},
        {0, inRoom(wire::type::JoinRoom)},
        {0, makeLogin("")},
        {0, makeCommand("VORLISK_UPDATE_ACHIEVEMENT", {{"achievelist", "a,1,2;"}})},
        {0, makeCommand("vorlisk_add_match_history", {{"opponent", "guest2"}, {"winlose", 1}})},
        {0, makeCommand("vorlisk_match_history", {{"count", 2}})},
        {0, makeCommand("vorlisk_leaderboard", {{"offset", 0}, {"limit", 2}})},
        {0, makeCommand("vorlisk_add_money", {{"amount", 1}})},
        {0, makeCommand("vorlisk_set_character_list", {{"characters", "a,1;"}})},
        {0, makeCommand("vorlisk_add_user")},
        {0, makeCommand("vorlisk_user_info")},
        {1, inRoom(wire::type::LeaveRoom)},
        {0, inRoom(wire::type::Logout)},
    };
    return script;
}

/// Damages frames: half of them byte by byte, for the decoder, and half by swapping one value for
/// an awkward one, which the decoder lets through to the handlers.
class Mutator {
public:
    /// The message in the frame, after a mutation every other time; nothing if it was destroyed.
    std::optional<wire::Object> pass(std::string frame) {
        if (pick(2) == 0) {
            ++count_;
            frame = pick(2) == 0 ? damageBytes(frame) : damageValue(frame);
        }
        // A new reader for each frame keeps a damaged length from swallowing the frames after it.
        // A length made too great leaves the body incomplete, and next() gives nothing.
        wire::FrameReader reader;
        reader.append(frame);
        return reader.next();
    }

    bool isDone() const { return count_ >= MutatedFrames; }

private:
    // Gives 0 to choices - 1. Zero choices would divide by zero, so callers check that a container
    // has something in it first.
    std::size_t pick(std::size_t choices) { return random_() % choices; }

    // Changes one to three bytes, the header's included. A place can be hit twice or get the byte
    // it already had, so now and then a frame comes out whole.
    std::string damageBytes(std::string frame) {
        for (std::size_t changes = 1 + pick(3); changes > 0; --changes) {
            frame[pick(frame.size())] = static_cast<char>(random_());
        }
        return frame;
    }

    // Encodes the message again after the change, so that the length and the format fit the new
    // value. The frame must be intact on the way in, because the decoded result is used unchecked.
    std::string damageValue(const std::string& frame) {
        return wire::encodeFrame(
            damage(*wire::decodeBody(frame.substr(wire::HeaderBytes))).asObject());
    }

    // Walks down one random path and replaces one value on it. A member of an object is replaced
    // outright one time in four, otherwise the walk goes on inside it; a plain value or an empty
    // container is replaced in any case. With the three members of a seat message, "variables" is
    // picked one time in three, so it is swapped whole in 1 of 12 calls and entered in 3 of 12.
    wire::Value damage(const wire::Value& value) {
        if (wire::Object object = value.asObject(); !object.getMembers().empty()) {
            const wire::Member member = object.getMembers()[pick(object.getMembers().size())];
            object.set(member.key, pick(4) == 0 ? pickAwkward() : damage(member.value));
            return object;
        }
        if (wire::Array array = value.asArray(); !array.empty()) {
            wire::Value& element = array[pick(array.size())];
            element = damage(element);
            return array;
        }
        return pickAwkward();
    }

    wire::Value pickAwkward() {
        using Int = std::numeric_limits<int>;
        // Each is equally likely. The message types at the end turn a message into another real
        // one when they land on its "type", and the text ending in \xff is not UTF-8, which
        // decodeBody refuses.
        static const wire::Array awkward{{},
                                         -1,
                                         0,
                                         1,
                                         2,
                                         3,
                                         Int::max(),
                                         Int::min(),
                                         true,
                                         std::nanf(""),
                                         1e38f,
                                         "",
                                         "guest1",
                                         "%s%n'\xff",
                                         std::string(300, 'x'),
                                         wire::Array(),
                                         wire::Object(),
                                         wire::type::Logout,
                                         wire::type::LeaveRoom,
                                         wire::type::RoomRemove};
        return awkward[pick(awkward.size())];
    }

    // The fixed seed repeats the same mutations on each run, so a failure can be replayed. One
    // more or one fewer draw anywhere changes all that follow.
    std::mt19937 random_{4};
    int count_ = 0;
};

} // namespace

class FuzzTest : public NetworkTest {
protected:
    static server::Options inMemory() {
        server::Options options;
        options.database = ":memory:";
        return options;
    }

    // Two registrations come before any visit, since the script logs in as guest1 and guest2.
    FuzzTest() {
        RecordedSession session(0);
        for (const auto& message :
             {makeLogin(""), makeCommand("vorlisk_add_user"), makeCommand("vorlisk_add_user")}) {
            zone.receive(session, message);
        }
    }

    /// Plays the script through `filter`, and gives the frames that the first player was sent.
    template <class Filter>
    std::vector<std::string> visit(Filter filter) {
        RecordedSession sessions[] = {RecordedSession(1), RecordedSession(2)};
        // The room's id goes into the script before the room exists, so it has to be foretold, and
        // nothing may make a room between the probe and the script.
        for (const auto& [speaker, message] : writeScript(findNextRoomId())) {
            if (const std::optional<wire::Object> filtered = filter(message)) {
                zone.receive(sessions[speaker], *filtered);
            }
        }
        // The sessions are about to go out of scope, and damage may have cost the script its
        // LeaveRoom or Logout. Removing both here also clears the rooms that the next probe
        // expects to be gone.
        for (RecordedSession& session : sessions) {
            zone.remove(session);
        }
        return sessions[0].frames;
    }

    /// Makes a room to find out, and checks that the last visit has left none behind.
    int findNextRoomId() {
        RecordedSession probe(3);
        zone.receive(probe, makeLogin("guest1"));
        zone.receive(probe,
                     makeCommand("vorlisk_create_room", {{"roomName", "p"}, {"mapName", "rock"}}));
        zone.remove(probe);
        // Frame 0 answers the login and frame 1 the new room. at() and value() throw when an
        // answer is absent or does not decode, which fails the test.
        const auto read = [&](int index) {
            return wire::decodeBody(probe.frames.at(index).substr(wire::HeaderBytes)).value();
        };
        EXPECT_EQ(read(0)["rooms"], wire::Array());
        // Relies on ids that count up by one: if the probe's room is 7, the script's will be 8.
        return read(1)["room"].asObject()["id"].asInt() + 1;
    }

    // Declared before the zone, which is constructed from it; members are initialized in this
    // order.
    const server::Options options = inMemory();
    server::Zone zone{options};
    Mutator mutator;
};

TEST_F(FuzzTest, TheServerSurvivesMutatedFrames) {
    std::size_t answers = 0;
    while (!mutator.isDone()) {
        answers += visit([this](const wire::Object& message) {
                       return mutator.pass(wire::encodeFrame(message));
                   }).size();
    }
    // At least 25,001 frames must have come back to the first player. A script that broke down at
    // the login would otherwise pass without testing much.
    EXPECT_GT(answers, MutatedFrames / 4u) << "Too few frames got as far as a handler";
}

/// The managers hear every reply too, so they get the smallest definitions that they accept.
void startManagers(const TemporaryFolder& folder) {
    folder.write("json/actors_attr.json", R"({"actors": [{"char_id": 1, "char_type": 0,
        "attack_type": 0, "attack_speed": 1, "speed": 1, "defense": 1, "name": "Peter",
        "pic_head": "p.png", "spine": "p"}]})");
    folder.write("json/chest_attr.json", R"({"chests": [{"type": 1, "name": "free",
        "fullname": "", "golds": [1], "chars": [1], "percent": [1, 1]}]})");
    folder.write("json/achieve_attr.json", R"({"achieves": [{"type": 0, "name": "a",
        "max": [1, 2, 3], "awards": [1, 2, 3]}]})");
    // The definitions have to be in the folder before the managers start.
    vorlisk::AchievementManager::getInstance().initialize();
    vorlisk::ChestManager::getInstance().initialize();
    vorlisk::CharacterManager::getInstance().initialize();
    vorlisk::DataManager::getInstance().initialize();
}

TEST_F(FuzzTest, TheClientSurvivesMutatedFrames) {
    startManagers(folder);
    // The filter changes nothing, so these are the server's genuine answers, recorded once and
    // damaged afresh in each round below.
    const auto frames = visit([](const wire::Object& message) { return message; });
    const RawSocket listener = RawSocket::listen();
    bridge.setServerAddress("127.0.0.1", listener.getPort());
    bridge.connect();
    const RawSocket server = listener.accept();

    while (!mutator.isDone()) {
        // Only what decodes goes over the socket, because the first frame that does not ends it.
        std::string batch;
        for (const std::string& frame : frames) {
            if (const auto message = mutator.pass(frame)) {
                // Encoding again gives the message a correct length, even if the damaged frame had
                // bytes left over.
                batch += wire::encodeFrame(*message);
            }
        }
        ASSERT_TRUE(server.write(batch));
        bridge.getClient()->ProcessEvents();
    }
    // The socket keeps the order, so once this undamaged command is received the client has taken
    // in all the batches before it, and is still connected.
    server.send(makeCommand("last"));
    ASSERT_TRUE(waitUntil([this] { return received.contains("last"); }));
    // The script names its room "r", so each such event is a join that survived the damage.
    EXPECT_GT(std::ranges::count(events, "joined r"), 1000) << "Too few frames got into a room";
    // Damaged lists, and profiles of a name that is not the stored one, are all that is reported.
    const auto errors = log.takeErrors();
    // Each() also accepts an empty list, so this check makes sure that there were errors to look
    // at.
    EXPECT_THAT(errors, testing::Contains(AssertionIn("onUserInfoRequest")))
        << "The profile heard no reply";
    EXPECT_THAT(errors, testing::Each(testing::AnyOf(AssertionIn("parseCharacterStatus"),
                                                     AssertionIn("parseAchievementStatuses"),
                                                     AssertionIn("onUserInfoRequest"))));
}

} // namespace test
