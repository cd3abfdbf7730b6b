/*
 * Sends profile, ranking and history commands through the bridge as one player and checks the
 * replies, the player's record and what a second player sees. Commands that get a reply go through
 * ask(). For those without one, the tests look at a later reply or at the server's record, once
 * the bridge has been pumped. Many requests name the other player on purpose, to show that the
 * server goes by the session and not by the name in the message.
 */
#include "network/NetworkTest.h"
#include "smartfox/requests/SFProfileRequests.h"
#include "smartfox/requests/SFRankingRequests.h"
#include "smartfox/requests/SFSessionRequests.h"
#include "support/game/ScriptedClient.h"

#include <limits>

namespace test {

using server::PlayerRecord;
using testing::ElementsAre;
using testing::IsEmpty;

class ProfileCommandsTest : public NetworkTest {
protected:
    ProfileCommandsTest() {
        // The members below are built before this body runs, so the server is up and the player
        // exists by now.
        logInBridge(me);
        // Drops the login events, so that a test can expect an empty list.
        takeEvents();
    }

    wire::Object getProfile() { return ask(sf::UserInfoRequest())->Values()["user"].asObject(); }

    void sendRaw(const std::string& command, const wire::Object& params) {
        bridge.sendRequest(command, boost::make_shared<Sfs2X::Entities::Data::SFSObject>(params));
    }

    TestServer server;
    // Must come after the server, which creates the players. This one is added first and so gets
    // id 1 and stands before the other wherever the two are equal in rating.
    const std::string me = server.addPlayer();
    const std::string other = server.addPlayer();
};

TEST_F(ProfileCommandsTest, EveryChangeGoesToTheSendersOwnRecordAndOutlivesTheServer) {
    // Taken before any change and compared again at the end, as the requests below all name this
    // player.
    const wire::Object untouched = ScriptedClient(server.getPort(), other).ask("vorlisk_user_info");
    bridge.sendRequest(sf::AddMedalRequest().setName(other).setMedal(1016));
    bridge.sendRequest(sf::ExpRequest().setName(other).setLevel(3).setExp(40));
    bridge.sendRequest(sf::SelectCharacterRequest().setName(other).setCharacterName("Rose"));
    sendRaw("VORLISK_UPDATE_PVP", {{"name", other}, {"pvp", 1}});
    // The middle entry is malformed and gets dropped, and the others gain a fourth field:
    // "a,1,5;bad;b,0,0;" is read back as "a,1,5,0;b,0,0,0;".
    sendRaw("VORLISK_UPDATE_ACHIEVEMENT", {{"name", other}, {"achievelist", "a,1,5;bad;b,0,0;"}});
    // None of the five commands above is answered, so a single reply or error would show up here.
    EXPECT_THAT(takeEvents(), IsEmpty());

    // Kept in a variable because the reply must carry the number of this very request.
    const auto stars = sf::SetWinningStarsRequest().setName(other).setAmount(12);
    const sf::CounterParser stored(ask(stars));
    EXPECT_EQ(std::tuple(stored.getId(), stored.success(), stored.getAmount()),
              std::tuple(stars.getId(), true, 12));
    ask(sf::SetLuxuryChestRequest().setName(other).setAmount(2));
    ask(sf::AddMoneyRequest().setName(other).setAmount(250));
    const sf::SetCharacterListRequest::Parser list(
        ask(sf::SetCharacterListRequest().setName(other).setCharacterList("Rose,-1;")));
    EXPECT_EQ(list.getCharacterList(), "Rose,-1;");

    // The server starts anew and the bridge logs in again, so the profile below can only come from
    // what was stored.
    server.start();
    logInBridge(me);
    const wire::Object profile{{"id", 1},
                               {"name", me},
                               {"nickname", "Z3Vlc3Qx"},
                               {"pvp", true},
                               {"exp", 40},
                               {"maxexp", 100},
                               {"level", 3},
                               {"money", 250},
                               {"medal", 1016},
                               {"charname", "Rose"},
                               {"charlist", "Rose,-1;"},
                               {"chestwin", 12},
                               {"chestlux", 2},
                               {"achievelist", "a,1,5,0;b,0,0,0;"}};
    EXPECT_EQ(getProfile(), profile);
    EXPECT_EQ(ScriptedClient(server.getPort(), other).ask("vorlisk_user_info"), untouched);
}

TEST_F(ProfileCommandsTest, CountersNeverGoBelowZeroOrOverflow) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Each row works on the balance the rows before it left, so their order matters. From 0,
    // adding 100 gives 100; taking 101 or the lowest int is refused whole; taking 40 leaves 60.
    // Adding Most is then cut to Most - 60, which fills the counter, and one more succeeds with 0
    // applied. Too much is thus cut to fit, while too little is refused.
    const struct {
        int asked;
        bool success;
        int applied;
    } changes[] = {{100, true, 100}, {-101, false, 0},        {-Most - 1, false, 0},
                   {-40, true, -40}, {Most, true, Most - 60}, {1, true, 0}};
    for (const auto& [asked, success, applied] : changes) {
        const sf::CounterParser reply(ask(sf::AddMoneyRequest().setAmount(asked)));
        EXPECT_EQ(std::pair(reply.success(), reply.getAmount()), std::pair(success, applied));
    }
    EXPECT_EQ(server.getPlayer(me).money, Most);

    // This has no reply, so the record is read after the next ask() has pumped the bridge. A new
    // player is rated 1000, as the leaderboard test shows, so the 0 found below means that -5 was
    // raised to zero and not ignored.
    bridge.sendRequest(sf::AddMedalRequest().setMedal(-5));
    EXPECT_FALSE(ask(sf::SetLuxuryChestRequest().setAmount(-1))->GetBool("success"));
    EXPECT_EQ(server.getPlayer(me).luxuryChests, 0);
    EXPECT_EQ(server.getPlayer(me).medal, 0);
}

TEST_F(ProfileCommandsTest, QueriesAndOverlongTextsChangeNothing) {
    const wire::Object before = getProfile();
    // Neither this nor the match result below may touch the record, though one names the money
    // column and the other the sender as winner.
    bridge.sendRequest(sf::QueryRequest().setStatement("UPDATE players SET money = 9"));
    bridge.sendRequest(sf::CompleteMatchRequest().setWinnerName(me).setWinnerElo(9000));
    bridge.sendRequest(
        sf::SelectCharacterRequest().setCharacterName(std::string(server::MaxNameBytes + 1, 'x')));
    // Starts like a valid entry and is four bytes over the limit, so that its length is what rules
    // it out.
    const std::string list = "a,1," + std::string(server::MaxListBytes, '1');
    sendRaw("VORLISK_UPDATE_ACHIEVEMENT", {{"achievelist", list}});
    EXPECT_FALSE(ask(sf::SetCharacterListRequest().setCharacterList(list))->GetBool("success"));
    EXPECT_EQ(getProfile(), before);
}

TEST_F(ProfileCommandsTest, AChangeThatTheDatabaseFailsToStoreIsRefused) {
    // The trigger stands in for a full disk: an update that would bring the money above 10 is
    // aborted, and smaller ones go through.
    server::Database(server.getDatabase())
        .run("CREATE TRIGGER full BEFORE UPDATE ON players WHEN new.money > 10"
             " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(ask(sf::AddMoneyRequest().setAmount(50))->GetBool("success"));
    EXPECT_THAT(server.getLog(), testing::Contains(testing::HasSubstr("disk full")));
    // The same session goes on after the failure. The total of 5 below shows that nothing of the
    // refused 50 was kept, or it would be 55.
    EXPECT_TRUE(ask(sf::AddMoneyRequest().setAmount(5))->GetBool("success"));
    EXPECT_EQ(server.getPlayer(me).money, 5);
}

TEST_F(ProfileCommandsTest, TheLeaderboardIsByRatingAndThenByAge) {
    // Added last but rated highest, so this player must come first. The two guests tie at 1000 and
    // follow in the order they were added, which makes the sender second and the other third.
    server.addPlayer([](PlayerRecord& player) {
        player.medal = 1200;
        player.nickname = "Anna";
        player.avatar = "picture";
    });
    const wire::Array firstTwo{
        wire::Object{{"nickname", "QW5uYQ=="}, {"medal", 1200}, {"avatar", "picture"}},
        wire::Object{{"nickname", "Z3Vlc3Qx"}, {"medal", 1000}}};
    const auto getRows = [this](int offset, int limit) {
        return ask(sf::LeaderboardRequest().setOffset(offset).setLimit(limit))
            ->Values()["users"]
            .asArray();
    };
    EXPECT_EQ(getRows(0, 2), firstTwo);
    EXPECT_THAT(getRows(1, 1), ElementsAre(firstTwo[1]));
    EXPECT_EQ(ask(sf::RankRequest())->GetInt("rank"), 2);
    EXPECT_EQ(ScriptedClient(server.getPort(), other).ask("vorlisk_rank")["rank"], 3);

    // With the three from before there are now MaxRows + 3 players, more than one reply may hold,
    // so the count below shows the cap and not the end of the table.
    for (int count = 0; count < server::MaxRows; ++count) {
        server.addPlayer();
    }
    // A negative offset still gives a full page, and a huge limit is cut to MaxRows.
    EXPECT_EQ(std::ssize(getRows(-7, 1'000'000)), server::MaxRows);
    EXPECT_THAT(getRows(0, -1), IsEmpty());
}

TEST_F(ProfileCommandsTest, TheHistoryKeepsTheSendersLatestMatches) {
    // Both names are the other player's, so only the session can tell whose history the match
    // belongs to.
    const auto match = [this] { return sf::AddMatchHistoryRequest().setLoginName(other, other); };
    // Fills the history, so that each valid match after this pushes out the oldest one.
    for (int count = 0; count < server::MaxRows; ++count) {
        bridge.sendRequest(match().setLose());
    }
    bridge.sendRequest(match().setMedal(990).setWin().setDate(20240229));
    // No player was added under the name "gone!", and the match is kept all the same.
    bridge.sendRequest(match().setLoginName(me, "gone!").setMedal(7).setDraw());
    // The results in use are 0 for a loss, 1 for a win and 2 for a draw. A 3 is dropped, or it
    // would be the newest row below.
    sendRaw("vorlisk_add_match_history", {{"opponent", other}, {"winlose", 3}});

    const wire::Array latest{
        wire::Object{{"nickname", "Z29uZSE="}, {"medal", 7}, {"winlose", 2}},
        wire::Object{{"nickname", "Z3Vlc3Qy"}, {"medal", 990}, {"winlose", 1}}};
    EXPECT_EQ(ask(sf::MatchHistoryRequest().setCount(2))->Values()["matches"].asArray(), latest);
    const auto kept = server.getRecords().getMatches(me, 1000);
    // MaxRows + 2 valid matches were sent, so the two oldest losses are gone.
    ASSERT_EQ(std::ssize(kept), server::MaxRows);
    // The newest comes first, which puts the dated win second, behind the draw.
    EXPECT_EQ(kept[1].date, 20240229);
    EXPECT_THAT(server.getRecords().getMatches(other, 1000), IsEmpty());

    // A client may send the result as a bool.
    sendRaw("vorlisk_add_match_history", {{"opponent", other}, {"winlose", true}});
    const auto newest = ask(sf::MatchHistoryRequest().setCount(1))->Values()["matches"].asArray();
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_EQ(newest[0].asObject()["winlose"], wire::Value(1));
}

TEST_F(ProfileCommandsTest, AnAnonymousClientGetsNoRecordsAndNoRooms) {
    ScriptedClient host(server.getPort(), other);
    ScriptedClient anonymous(server.getPort(), "");
    // The number is 0 because these messages carry no requestId for the reply to repeat.
    const wire::Object refusal{{"success", false}, {"requestId", 0}};
    for (const char* command : {"vorlisk_user_info", "vorlisk_add_money", "vorlisk_leaderboard"}) {
        EXPECT_EQ(anonymous.ask(command, {{"name", me}, {"amount", 5}, {"limit", 5}}), refusal);
    }
    EXPECT_FALSE(anonymous.joinRoom(host.hostRoom("open")));
    anonymous.sendCommand("vorlisk_create_room", {{"roomName", "r"}, {"mapName", "m"}});
    EXPECT_EQ(anonymous.take("roomCreationError").size(), 1u);

    // Given no login name at all, unlike the client above with its empty one. It gets silence
    // instead of a refusal.
    ScriptedClient stranger(server.getPort());
    stranger.sendCommand("vorlisk_add_user");
    EXPECT_THAT(stranger.takeAll(), IsEmpty());
}

} // namespace test
