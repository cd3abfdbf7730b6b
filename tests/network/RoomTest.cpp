/*
 * Plays the bridge's room manager against a scripted opponent on a real test server. What a client
 * writes about its seat goes to the server, which drops or corrects it and sends the outcome to
 * the room; the tests read that through room() or from the list of events. Nothing written shows
 * before the bridge is pumped, so the helpers pump between steps that build on each other. Several
 * tests also count messages, to prove that a forbidden one went nowhere.
 */
#include "client-kit/SmartFox.h"
#include "network/NetworkTest.h"
#include "smartfox/SFRoomManager.h"
#include "smartfox/requests/SFMatchRequests.h"
#include "smartfox/utils/SFRoomVariableHelper.h"
#include "support/game/ScriptedClient.h"
#include "wire/Protocol.h"

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

/// The bridge is guest1 and the opponent guest2.
class RoomTest : public NetworkTest {
protected:
    RoomTest() {
        // This is the name the server gave to its first player, so it is the same as me.
        logInBridge("guest1");
        takeEvents();
    }

    // Each step needs the answer to the one before: the room must be listed before it can be found
    // by name, and joined before its variables can be written.
    void hostRoom(const std::string& name = "room") {
        rooms.createRoom(name, "lava", 1);
        pumpBridge();
        rooms.joinRoom(rooms.getRoomByName(name));
        pumpBridge();
        introduce(1, "guest1");
        pumpBridge();
    }

    /// Writes what the room then shows as the record has it.
    void introduce(int seat, const std::string& name) {
        // Nickname, character and medal all differ from the record, which has guest1, Rose and
        // 1100. A test that finds those values has therefore seen the server put them in.
        rooms.setRoomVariables(sf::RoomVariableHelper()
                                   .setLoginName(seat, name)
                                   .setNickname(seat, "Nick")
                                   .setCharacterName(seat, "Kessun")
                                   .setMedal(seat, 1)
                                   .getVariables());
    }

    void introduceBot() {
        // The login name "___ai" stands for the bot. It has no record, so its other values show as
        // they are sent here.
        rooms.setRoomVariables(sf::RoomVariableHelper()
                                   .setLoginName(2, "___ai")
                                   .setNickname(2, "guest77")
                                   .setCharacterName(2, "Tracy")
                                   .setMedal(2, 0)
                                   .getVariables());
    }

    void startMatch() {
        hostRoom();
        // A failure here leaves only this helper. The test itself goes on, with the failure noted.
        ASSERT_TRUE(opponent.joinRoom(opponent.getNewestRoomId()));
        opponent.introduce();
        // Both sides forget the messages of the setup, so a test sees only what it causes itself.
        opponent.takeAll();
        takeEvents();
    }

    sf::RoomHelper room() const { return rooms.getRoomHelper(); }

    TestServer server;
    const std::string me = server.addPlayer([](server::PlayerRecord& player) {
        player.medal = 1100;
        player.character = "Rose";
    });
    // Must follow the two members above: the server has to be running, and the opponent has to be
    // the second player added to be guest2.
    ScriptedClient opponent{server.getPort(), server.addPlayer()};
    sf::RoomManager& rooms = *bridge.getRoomManager();
};

TEST_F(RoomTest, ARoomFromItsCreationToItsRemoval) {
    hostRoom();
    EXPECT_THAT(
        takeEvents(),
        ElementsAre("added room", "joined room",
                    "set player1LoginName player1Nickname player1CharacterName player1Medal"));
    // The room's medal is that of its host's record, 1100, and not the 1 that introduce() wrote.
    EXPECT_EQ(std::tuple(room().getRoomName(), room().getMapName(), room().getMedal()),
              std::tuple("room", "lava", 1100));
    EXPECT_EQ(std::tuple(room().getNickname(1), room().getCharacterName(1), room().getMedal(1)),
              std::tuple("guest1", "Rose", 1100));
    EXPECT_EQ(std::pair(rooms.getPlayerId(), rooms.getOpponentPlayerId()), std::pair(1, 2));
    EXPECT_TRUE(room().isJoinable());
    EXPECT_FALSE(room().isRanking() || room().isOpponentPlaying());

    ASSERT_TRUE(opponent.joinRoom(opponent.getNewestRoomId()));
    opponent.introduce("Joker", 950);
    EXPECT_THAT(takeEvents(), ElementsAre("enter guest2", testing::HasSubstr("player2LoginName")));
    EXPECT_EQ(std::tuple(room().getLoginName(2), room().getCharacterName(2), room().getMedal(2)),
              std::tuple("guest2", "Joker", 950));
    EXPECT_TRUE(room().isOpponentPlaying());
    // Both seats are taken, so a third player is turned away.
    EXPECT_FALSE(ScriptedClient(server.getPort(), server.addPlayer()).joinRoom(1));

    opponent.disconnect();
    // The server notices a closed connection in its own time, so this has to wait instead of
    // pumping once.
    ASSERT_TRUE(waitUntil([this] { return !room().isOpponentPlaying(); }));
    // The name stays on the seat after its player has gone, and the room doesn't open up for
    // somebody new.
    EXPECT_EQ(room().getNickname(2), "guest2");
    EXPECT_FALSE(room().isJoinable());

    // The last one to leave takes the room with it, so the removal follows at once.
    rooms.leaveRoom();
    EXPECT_THAT(takeEvents(), ElementsAre("guest2 left room", "I left room", "removed room"));
    EXPECT_FALSE(rooms.isJoined());
    EXPECT_THAT(*rooms.getRoomList(), IsEmpty());
}

TEST_F(RoomTest, ALateComerFindsTheRoomAndJoiningLeavesTheLastOne) {
    opponent.hostRoom("theirs", "cave", 900);
    // Logs in again after the room was made, so the list must come with the login and not from an
    // event about a new room.
    logInBridge(me);
    ASSERT_EQ(rooms.getRoomList()->size(), 1u);
    const sf::RoomPtr theirs = rooms.getRoomList()->front();
    EXPECT_TRUE(sf::RoomHelper(theirs).isJoinable());
    EXPECT_EQ(sf::RoomHelper(theirs).getMedal(), 900);

    hostRoom("mine");
    takeEvents();
    rooms.joinRoom(theirs);
    // The old room is left, and removed because it is empty, before the new one is joined.
    EXPECT_THAT(takeEvents(), ElementsAre("I left mine", "removed mine", "joined theirs"));
    EXPECT_EQ(std::pair(rooms.getPlayerId(), rooms.getOpponentPlayerId()), std::pair(2, 1));
    EXPECT_EQ(room().getLoginName(1), "guest2");
}

TEST_F(RoomTest, AHiddenRoomIsJoinableForNobody) {
    hostRoom();
    rooms.hide();
    pumpBridge();
    EXPECT_FALSE(room().isJoinable());
    // The last state sent to the opponent has the lock, and the refused join below shows that the
    // server holds to it as well.
    EXPECT_TRUE(opponent.take(wire::type::RoomState).back()["locked"].asBool());
    EXPECT_FALSE(opponent.joinRoom(opponent.getNewestRoomId()));
}

TEST_F(RoomTest, ARoomWaitsForItsCreatorAndGoesWithIt) {
    // Creates the room without joining it.
    opponent.sendRequest(sf::CreateRoomRequest().setRoomName("taken").setMapName("rock"));
    pumpBridge();
    rooms.joinRoom(rooms.getRoomByName("taken"));
    rooms.createRoom("taken", "rock", 0);
    rooms.createRoom(std::string(server::MaxNameBytes + 1, 'x'), "rock", 0);
    // The join fails because the creator isn't inside yet. The two creations fail for a name
    // already in use and for one that is a byte too long.
    EXPECT_THAT(takeEvents(),
                ElementsAre("added taken", "join error", "creation error", "creation error"));

    // The creator never went in, yet the room goes when it logs out.
    opponent.send({{"type", wire::type::Logout}});
    EXPECT_THAT(takeEvents(), ElementsAre("removed taken"));
}

TEST_F(RoomTest, APlayerWritesOnlyItsOwnSeatAndItShowsWhoThePlayerIs) {
    startMatch();
    // The first three are dropped: another's seat, the room's map, and readiness, which can't be
    // written as a plain variable. The other three belong to the sender's seat and are accepted,
    // but with the values of the record, so neither the long nickname nor the bot's name gets
    // through.
    opponent.setRoomVariables({{"player1Nickname", "fool"},
                               {"mapName", "rock"},
                               {"player2Ready1", true},
                               {"player2Nickname", std::string(server::MaxNameBytes + 1, 'x')},
                               {"player2Medal", "a lot"},
                               {"player2LoginName", "___ai"}});
    // The seat already has a named player, so the host can't put the bot there.
    introduceBot();
    rooms.setRoomVariables(sf::RoomVariableHelper().setReady(1, 1).getVariables());
    // A single event for three messages: the bot's data and the host's own ready variable caused
    // none.
    EXPECT_THAT(takeEvents(), ElementsAre("set player2LoginName player2Nickname player2Medal"));
    EXPECT_EQ(std::tuple(room().getLoginName(2), room().getNickname(2), room().getMedal(2)),
              std::tuple("guest2", "guest2", 1000));
    EXPECT_EQ(room().getCharacterName(2), "Peter");
    EXPECT_FALSE(room().isReady(2, 1));
}

TEST_F(RoomTest, TheBotKeepsTheSecondSeatAndItsHostDeclaresItReady) {
    hostRoom();
    introduceBot();
    rooms.setReady(1, 1);
    // The host may speak for the second seat only because the bot holds it. With a player there,
    // the same call has no effect.
    rooms.setReady(2, 1);
    pumpBridge();
    EXPECT_EQ(room().getLoginName(2), "___ai");
    EXPECT_TRUE(room().isReady(1));
    EXPECT_FALSE(room().isJoinable());
    // The bot counts as an occupant, though only one client is in the room.
    EXPECT_FALSE(opponent.joinRoom(opponent.getNewestRoomId()));
}

TEST_F(RoomTest, ABotThatCameTooLateGetsTheSeatIfThePlayerLeavesUnnamed) {
    hostRoom();
    ASSERT_TRUE(opponent.joinRoom(opponent.getNewestRoomId()));
    // The opponent joined but didn't introduce itself, so its seat has readiness and no name.
    opponent.setReady(1);
    takeEvents();
    introduceBot();
    EXPECT_THAT(takeEvents(), IsEmpty());

    // The bot takes over now with the values sent earlier, without being introduced again.
    opponent.leaveRoom();
    pumpBridge();
    EXPECT_EQ(std::tuple(room().getLoginName(2), room().getNickname(2), room().getMedal(2)),
              std::tuple("___ai", "guest77", 0));
    // Nothing that the unnamed player said stays behind for the bot.
    EXPECT_FALSE(room().isReady(2, 1));
}

TEST_F(RoomTest, ReadinessIsSetBeforeItsMessageAndOnlyForTheOwnSeat) {
    startMatch();
    std::vector<bool> bothReady;
    // Looks at the room while the message is being handled. Were the variable to arrive after its
    // message, the second look would still find only one player ready.
    listen<sf::ExtensionResponseListener>([&](const std::string&, const sf::Params& params) {
        bothReady.push_back(room().isReady(sf::ReadyRequest::Parser(params).getRound()));
    });
    // Only the last pair is valid. The others name the opponent's seat, a seat that doesn't exist,
    // and rounds below and above the range.
    for (const auto& [seat, round] : {std::pair(2, 1), {3, 1}, {1, -1}, {1, 1000}, {1, 1}}) {
        rooms.setReady(seat, round);
    }
    flushBridge();
    opponent.setReady(1);
    pumpBridge();
    // One message per accepted call: after the first only seat 1 is ready, after the second both
    // are.
    EXPECT_THAT(bothReady, ElementsAre(false, true));
    EXPECT_EQ(opponent.takeCommands("vorlisk_ready").size(), 2u);
    EXPECT_FALSE(room().isReady(2));
}

TEST_F(RoomTest, NobodyWaitsForAPlayerWhoHasLeft) {
    startMatch();
    rooms.setReady(1, 1);
    takeEvents();
    opponent.leaveRoom();
    // The host is already ready for round 1, so the server declares the empty seat ready too, or
    // the round would never start.
    EXPECT_THAT(takeEvents(),
                ElementsAre("guest2 left room", "set player2Ready1", "vorlisk_ready"));

    rooms.setReady(1, 2);
    // The same holds for later rounds: each readiness of the host is followed by that of the empty
    // seat.
    EXPECT_THAT(takeEvents(), ElementsAre("set player1Ready2", "vorlisk_ready", "set player2Ready2",
                                          "vorlisk_ready"));
}

TEST_F(RoomTest, MatchMessagesReachThoseTheyAreMeantFor) {
    startMatch();
    ScriptedClient outsider(server.getPort(), server.addPlayer());
    const wire::Object params{{"x", 1.5f}, {"objects", wire::Array()}};
    for (const char* command :
         {"vorlisk_update_player", "vorlisk_update_item", "vorlisk_break_tile",
          "vorlisk_crack_tile", "vorlisk_ranged_attack"}) {
        // The outsider is in no room. It sends the same command first, so if it were passed on
        // there would be two events and not one.
        outsider.sendCommand(command, params);
        opponent.sendCommand(command, params);
        ASSERT_THAT(takeEvents(), ElementsAre(command));
        EXPECT_EQ(received[command]->Values(), params);
    }
    // Three messages that go nowhere: the world's objects sent by someone other than the host, a
    // command the server doesn't know, and a value that alone fills the size limit.
    opponent.sendCommand("vorlisk_update_object", params);
    opponent.sendCommand("vorlisk_unknown", params);
    opponent.sendCommand("vorlisk_break_tile", {{"x", std::string(server::MaxRelayedBytes, 'x')}});
    // This also shows that the sender of the five commands above got none of them back.
    EXPECT_THAT(opponent.takeAll(), IsEmpty());

    bridge.sendRequest(sf::UpdateObjectRequest());
    // The host's own update comes back to it as well as going to the opponent. The single event
    // proves that the three messages above were dropped.
    EXPECT_THAT(takeEvents(), ElementsAre("vorlisk_update_object"));
    EXPECT_EQ(opponent.takeCommands("vorlisk_update_object").size(), 1u);
    EXPECT_THAT(outsider.takeAll(), IsEmpty());
}

TEST_F(RoomTest, OnlyTheFirstResultOfARoundThatHasBegunIsPassedOn) {
    startMatch();
    for (const int round : {1, 2}) {
        opponent.setReady(round);
        // Sent before the host is ready, so the round hasn't begun and this win for player 1 must
        // not count. If it did, both results below would be 1.
        opponent.sendRequest(sf::EndRoundRequest().setRound(round).setPlayer1Win());
        rooms.setReady(1, round);
        takeEvents();
    }
    // 7 is not a result, so it is dropped and doesn't use up the round.
    opponent.sendCommand("vorlisk_end_round_request", {{"round", 1}, {"result", 7}});
    // The first valid result of round 1, written as 2. The host's claim that follows comes too
    // late, while its draw for round 2, written as 0, is the first there.
    opponent.sendRequest(sf::EndRoundRequest().setRound(1).setPlayer2Win());
    bridge.sendRequest(sf::EndRoundRequest().setRound(1).setPlayer1Win());
    bridge.sendRequest(sf::EndRoundRequest().setRound(2).setDraw());
    EXPECT_EQ(takeEvents().size(), 2u);
    EXPECT_THAT(opponent.takeCommands("vorlisk_end_round_request"),
                ElementsAre(wire::Object{{"round", 1}, {"result", 2}},
                            wire::Object{{"round", 2}, {"result", 0}}));
}

TEST_F(RoomTest, AFewSmallUserVariablesReachTheRoom) {
    using Sfs2X::Entities::Variables::UserVariable;
    startMatch();
    const auto variables = boost::make_shared<std::vector<boost::shared_ptr<UserVariable>>>();
    // A list is not accepted as a value. It stands first to show that skipping it doesn't stop
    // those after it.
    variables->push_back(boost::make_shared<UserVariable>("a list", wire::Array()));
    // There must be at least MaxUserVariables of these for the check of the limit to hold.
    for (int index = 0; index < 50; ++index) {
        variables->push_back(boost::make_shared<UserVariable>("v" + std::to_string(index), 5));
    }
    bridge.setUserVariables(variables);
    EXPECT_THAT(takeEvents(), ElementsAre(testing::StartsWith("set v0 v1 ")));
    EXPECT_EQ(bridge.getClient()->MySelf()->GetVariable("v0")->Value(), 5);
    const auto heard = opponent.take(wire::type::UserVariables).at(0);
    EXPECT_EQ(heard["variables"].asObject().getMembers().size(), server::MaxUserVariables);
}

TEST_F(RoomTest, OutsideARoomEveryReadFallsBackAndNothingIsSent) {
    rooms.hide();
    rooms.leaveRoom();
    const sf::RoomHelper none(nullptr);
    // These reads are allowed without a room and log nothing, unlike those further down, so a
    // caller may use them without asking first.
    EXPECT_FALSE(none.isJoinable() || none.isOpponentPlaying() || none.isRanking() ||
                 none.isReady(1));
    EXPECT_EQ(none.getRoomName(), "");
    EXPECT_THAT(log.takeErrors(), IsEmpty());

    introduce(1, me);
    EXPECT_EQ(rooms.getOpponentPlayerId(), 1);
    EXPECT_EQ(room().getMapName(), "");
    EXPECT_EQ(none.getMedal(), -1);
    EXPECT_EQ(none.getMedal(1), 0);
    // Six errors for five calls, because room() reports the missing room and then getMapName()
    // reports it again. Each read still returns a fallback: -1 for the room's medal, but 0 for
    // that of a seat.
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("setRoomVariables"), AssertionIn("getPlayerId"),
                            AssertionIn("getRoomHelper"), AssertionIn("getMapName"),
                            AssertionIn("getMedal"), AssertionIn("getMedal")));
    EXPECT_THAT(takeEvents(), IsEmpty());
}

} // namespace test
