/*
 * Plays the search for an opponent against a real server, with scripted clients as the other
 * players. A search joins a suitable waiting room or else makes its own, where a person or a bot
 * takes the second seat, and it ends in the `PlayScreen`, back at the selection or at the loading
 * screen. Much depends on when the server's answers are delivered, so the tests either let time
 * play or pump the bridge by hand, one answer at a time. Hosts have to be added after `logIn`,
 * since `addHost` pumps the player's own connection.
 */
#include "screens/ScreenTest.h"

#include "common/Texts.h"
#include "match/PlayScreen.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SearchScene.h"
#include "scenes/SelectionScene.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFRoomManager.h"
#include "support/game/ScriptedClient.h"

#include <deque>

namespace test {
namespace {

using namespace engine;
using namespace testing;
using namespace vorlisk;

class SearchSceneTest : public ScreenTest {
protected:
    ScriptedClient& connectRival() {
        // Each call registers a new player, so rivals never share a login.
        return rivals.emplace_back(server->getPort(), server->addPlayer());
    }

    /// A rival who waits in a room that the player has heard of.
    ScriptedClient& addHost(const std::string& roomName, int medal = 1000) {
        ScriptedClient& host = connectRival();
        host.hostRoom(roomName, "lava", medal);
        // Lets the player hear of the room now, so that the search finds it in its list at once.
        pumpBridge();
        return host;
    }

    /// The screen enters, and its first request is answered but not yet pumped.
    static void search(GameMode mode = GameMode::Pvp) {
        // Replaces the scene directly instead of using `open`, which would play on until the fade
        // is over and let answers through.
        stage().replaceScene(SearchScene::openNode()->setMode(mode)->createScene());
        step();
    }

    /// Delivers the answers to the creation, the join and the player's variables.
    static void settleInOwnRoom() {
        for (int answer = 0; answer < 3; ++answer) {
            pumpBridge();
        }
    }

    /// While it is held, only `pumpBridge` delivers what the server says.
    static void holdPump(bool held) { scheduler().setPaused(&sf::Bridge::getInstance(), held); }

    static std::optional<GameMode> awaitMatch() {
        // A timeout gives no value, which compares unequal to every mode, so the caller's
        // assertion fails.
        if (!playUntil([] { return findNode<PlayScreen>(); })) {
            return std::nullopt;
        }
        return findNode<PlayScreen>()->getMode();
    }

    static sf::RoomManager& rooms() { return *sf::Bridge::getInstance().getRoomManager(); }
    static sf::RoomHelper room() { return rooms().getRoomHelper(); }

    // A deque, because `emplace_back` leaves references to earlier rivals valid; tests hold on to
    // them while they connect more.
    std::deque<ScriptedClient> rivals;
};

TEST_F(SearchSceneTest, ALonelySearchMeetsABotDisguisedAsAGuestAfterThreeSeconds) {
    logIn([](auto& player) { player.character = "Rose"; });
    search();
    // Just short of the three seconds: the room must still be open to people.
    playSeconds(2.9f);
    EXPECT_TRUE(room().isJoinable());
    EXPECT_THAT(room().getRoomName(), MatchesRegex("[0-9]+_" + playerName));

    ASSERT_EQ(awaitMatch(), GameMode::Bot);
    EXPECT_EQ(room().getCharacterName(1), "Rose");
    // The login name gives the bot away, while the nickname that is shown looks like a guest's.
    EXPECT_EQ(room().getLoginName(2), "___ai");
    EXPECT_THAT(room().getNickname(2), MatchesRegex("guest[0-9]{1,3}"));
    EXPECT_EQ(findNode<PlayScreen>()->getMapName(), room().getMapName());
    EXPECT_THAT(analytics.take(), ElementsAre("PVP Mode", "PVP Mode|Play||-1"));
}

TEST_F(SearchSceneTest, ABotMatchPassesWaitingPlayersBy) {
    logIn();
    // This host would suit an ordinary search; the bot mode must not join it, and its bot appears
    // openly as "AI".
    addHost("waiting");
    search(GameMode::Bot);
    ASSERT_EQ(awaitMatch(), GameMode::Bot);
    EXPECT_EQ(room().getNickname(2), "AI");
    EXPECT_EQ(room().getCharacterName(2), "Peter");
}

TEST_F(SearchSceneTest, TheNearestMedalWinsAndThenTheEarlierRoom) {
    logIn();
    // Measured from 1000 medals the gaps are 300, 100 and 100. "above" and "below" tie, and
    // "above" was made first.
    addHost("far", 1300);
    addHost("above", 1100);
    addHost("below", 900);
    search();
    ASSERT_EQ(awaitMatch(), GameMode::Pvp);
    EXPECT_EQ(room().getRoomName(), "above");
    // The player joined a room made by someone else and so has the second seat.
    EXPECT_EQ(room().getLoginName(2), playerName);
    EXPECT_EQ(findNode<PlayScreen>()->getMapName(), "lava");
}

TEST_F(SearchSceneTest, ARoomThatRefusesIsNotTriedAgain) {
    logIn();
    addHost("open", 1200);
    // "taken" is nearer than "open", so it is tried first, but the host and another rival already
    // fill both seats.
    const int taken = addHost("taken").getNewestRoomId();
    ASSERT_TRUE(connectRival().joinRoom(taken));
    search();
    ASSERT_EQ(awaitMatch(), GameMode::Pvp);
    EXPECT_EQ(room().getRoomName(), "open");
}

TEST_F(SearchSceneTest, WhenTheOnlyRoomHasGoneTheSearchWaitsInItsOwn) {
    logIn();
    // The host leaves after the pump in `addHost`, so the player's list still holds the room when
    // the search begins.
    addHost("gone").leaveRoom();
    search();
    // Well past the three seconds of a lonely search, yet the player still waits in the first seat
    // and a person can join.
    playSeconds(10);
    ASSERT_EQ(rooms().getPlayerId(), 1);

    ScriptedClient& rival = rivals.front();
    ASSERT_TRUE(rival.joinRoom(rival.getNewestRoomId()));
    rival.introduce();
    EXPECT_EQ(awaitMatch(), GameMode::Pvp);
}

TEST_F(SearchSceneTest, RankingRoomsAreForRankingSearchesWithinFiveHundredMedals) {
    server::Options options;
    options.rankingRooms = true;
    // Replaces the default server, which has to happen before `logIn` registers the player on it.
    server.emplace(options);
    logIn();
    // From 1000 medals this is 501 away, one too many; the 500 of "just right" is exactly 500 away
    // and is accepted.
    addHost("too strong", 1501);
    search(GameMode::Ranking);
    playSeconds(10);
    ASSERT_TRUE(findNode<SearchScene>());
    EXPECT_EQ(rooms().getPlayerId(), 1);
    tap("cancelButton");
    ASSERT_TRUE(reaches<SelectionScene>());
    EXPECT_EQ(findNode<SelectionScene>()->getMode(), GameMode::Ranking);

    addHost("just right", 500);
    // "just right" is waiting, but an ordinary search must pass it by and settle in the first seat
    // of its own room.
    search(GameMode::Pvp);
    settleInOwnRoom();
    EXPECT_EQ(rooms().getPlayerId(), 1);
    tap("cancelButton");
    ASSERT_TRUE(reaches<SelectionScene>());

    search(GameMode::Ranking);
    ASSERT_EQ(awaitMatch(), GameMode::Ranking);
    EXPECT_EQ(room().getRoomName(), "just right");
}

TEST_F(SearchSceneTest, APersonWhoTookTheSeatBeforeTheBotIsPlayed) {
    logIn();
    ScriptedClient& rival = connectRival();
    search();
    settleInOwnRoom();
    ASSERT_TRUE(rival.joinRoom(rival.getNewestRoomId()));
    // The seat is taken but the rival has not introduced himself. Five seconds bring neither a bot
    // nor a match.
    playSeconds(5);
    ASSERT_TRUE(findNode<SearchScene>());
    rival.introduce();
    EXPECT_EQ(awaitMatch(), GameMode::Pvp);
}

TEST_F(SearchSceneTest, TheMatchWaitsForASlowHostsNameAndOpensOnce) {
    logIn();
    ScriptedClient& host = connectRival();
    // Creating and joining by hand leaves out the introduction, so the player finds a host without
    // a name.
    host.sendCommand("vorlisk_create_room",
                     {{"roomName", "slow"}, {"mapName", "cave"}, {"medal", 1000}});
    ASSERT_TRUE(host.joinRoom(host.getNewestRoomId()));
    pumpBridge();
    search();
    playSeconds(3);
    ASSERT_TRUE(findNode<SearchScene>());

    host.introduce();
    // The second introduction must not open the match again; the single "Play" report below proves
    // it.
    host.introduce();
    EXPECT_EQ(awaitMatch(), GameMode::Pvp);
    EXPECT_THAT(analytics.take(), ElementsAre("PVP Mode", "PVP Mode|Play||-1"));
}

TEST_F(SearchSceneTest, ALateBotNeverGoesIntoTheLastMatchsRoom) {
    logIn();
    ScriptedClient& lastRival = connectRival();
    // Leaves the player in a full room, as after a match, before the next search starts.
    rooms().createRoom("last match", "rock", 1000);
    pumpBridge();
    rooms().joinRoom(rooms().getRoomByName("last match"));
    pumpBridge();
    ASSERT_TRUE(lastRival.joinRoom(lastRival.getNewestRoomId()));
    pumpBridge();

    // With the pump held up, the three seconds pass before the new room is known.
    holdPump(true);
    search();
    playSeconds(4);
    // Frees a seat in the old room, which is still the current one, so a bot that came now would
    // have somewhere wrong to go.
    lastRival.leaveRoom();
    holdPump(false);

    ASSERT_EQ(awaitMatch(), GameMode::Bot);
    // Rooms made by a search end with the player's name, so this tells the new room from "last
    // match".
    EXPECT_THAT(room().getRoomName(), EndsWith(playerName));
}

TEST_F(SearchSceneTest, ACancelAtAnyMomentLeavesNoRoomBehind) {
    logIn();
    // With 0 answers the room is not yet known, with 1 it is made but not joined, and with 2 it is
    // joined but the variables are still on their way.
    for (const int answers : {0, 1, 2}) {
        SCOPED_TRACE(answers);
        holdPump(true);
        search();
        for (int answer = 0; answer < answers; ++answer) {
            pumpBridge();
        }
        tap("cancelButton");
        // The cancel is accepted at once, but the screen stays in its waiting view until the
        // server has answered.
        EXPECT_TRUE(findNode("waitingView") && !findNode("cancelButton"));
        holdPump(false);
        ASSERT_TRUE(reaches<SelectionScene>());
        // Gives late answers time to arrive, as one of them could still put the player into a
        // room.
        playSeconds(1);
        EXPECT_FALSE(rooms().isJoined());
        EXPECT_THAT(*rooms().getRoomList(), IsEmpty());
        EXPECT_THAT(analytics.take(),
                    ElementsAre("PVP Mode", "PVP Mode|Cancel during wait for opponent||-1"));
    }
}

TEST_F(SearchSceneTest, AStrangersNewRoomDoesNotCutACancelShort) {
    logIn();
    addHost("found");
    // Not pumped, unlike "found", so the news of this room comes only after the cancel, while the
    // join is still unanswered.
    connectRival().hostRoom("new");
    holdPump(true);
    search();
    tap("cancelButton");
    holdPump(false);
    ASSERT_TRUE(reaches<SelectionScene>());
    EXPECT_FALSE(rooms().isJoined());
}

TEST_F(SearchSceneTest, AConnectionLostJustAsTheMatchOpensEndsAtTheLoadingScreen) {
    logIn();
    addHost("found");
    search();
    pumpBridge();
    flushBridge();
    server->stop();
    pumpBridge();
    // The report shows that the match had begun to open before the lost connection led to the
    // loading screen.
    EXPECT_THAT(analytics.take(), Contains("PVP Mode|Play||-1"));
    step();
    EXPECT_TRUE(findNode<LoadingScreen>());
}

TEST_F(SearchSceneTest, ARoomThatCannotBeMadeLeadsBackToTheSelection) {
    server::Options options;
    // With no waiting room allowed, the server refuses the creation.
    options.limits.waitingRooms = 0;
    server.emplace(options);
    logIn();
    search();
    playSeconds(5);
    EXPECT_EQ(confirmPopup(), translate("create_room_fail"));
    ASSERT_TRUE(reaches<SelectionScene>());
    EXPECT_EQ(findNode<SelectionScene>()->getMode(), GameMode::Pvp);
}

} // namespace
} // namespace test
