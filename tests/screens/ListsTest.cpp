/*
 * Tests the dialogs that list things: leaderboard, achievements, match history and the ladder of
 * ranks. Most tests put players and matches into the server's records, open a dialog, pump the
 * replies through and compare the visible texts row by row. Others call the reply handlers
 * directly with values that the server would not send. As the helpers leave out empty texts, a
 * missing name or rank shows up as a shorter row.
 */
#include "screens/ScreenTest.h"

#include "common/RankManager.h"
#include "interfaces/dialogs/LeaderboardDialog.h"
#include "interfaces/dialogs/MatchHistoryDialog.h"
#include "interfaces/dialogs/RankingDialog.h"
#include "interfaces/nodes/AchievementItem.h"
#include "interfaces/nodes/PlayerRows.h"
#include "scenes/SelectionScene.h"
#include "smartfox/SFRequest.h"

#include <climits>

namespace test {
namespace {

using namespace testing;
using namespace vorlisk;

class ListsTest : public ScreenTest {
protected:
    // Wraps the values in the object type that the reply handlers take, so that a test can hand a
    // reply to a dialog without any server.
    static sf::Params makeReply(wire::Object values) {
        return boost::make_shared<Sfs2X::Entities::Data::SFSObject>(std::move(values));
    }

    static bool isWaiting() { return findNode("leaderboardWaitingLayer"); }

    // The row counts from 0, so row 2 is the third place.
    static std::string getBadgeOf(std::size_t row) {
        return frameOf(
            partOf(findNode("leaderboardListView")->getChildren().at(row), "rankSprite"));
    }
};

// Two named rivals and 21 others make 23 players above the 1000 medals of the player, who is
// therefore 24th and outside the list of twenty.
TEST_F(ListsTest, TheLeaderboardListsTheBestTwentyAboveThePlayersOwnRow) {
    addRival("Nguyễn Thị Hương", 3000);
    addRival("Nguyễn Thị Hương!", 2900);
    for (int rival = 0; rival < 21; ++rival) {
        addRival("Rival", 2000 - rival);
    }
    visitHome();
    press("onAchievementButtonPressed");
    EXPECT_TRUE(isWaiting());
    pumpBridge();
    EXPECT_FALSE(isWaiting());

    const auto rows = rowsOf("leaderboardListView");
    ASSERT_THAT(rows, SizeIs(20));
    EXPECT_THAT(rows[0], ElementsAre("1", "Nguyễn Thị Hương", "3000"));
    // A name of 16 characters fits, and one of 17 is cut to 14 and three dots. The cut counts
    // characters, not bytes, or it could split an accented letter.
    EXPECT_THAT(rows[1], ElementsAre("2", "Nguyễn Thị Hươ...", "2900"));
    // Row 19 holds the eighteenth of the 21 rivals: 2000 - 17 = 1983.
    EXPECT_THAT(rows[19], ElementsAre("20", "Rival", "1983"));
    // The first three places have badges of their own; from the fourth on the plain one is used.
    EXPECT_EQ(getBadgeOf(2), "leaderboard_level_3.png");
    EXPECT_EQ(getBadgeOf(3), "leaderboard_level.png");
    EXPECT_THAT(textsIn(findNode("userItem")), ElementsAre("24", playerName, "1000"));

    press("achievementButton");
    EXPECT_EQ(findNode("leaderboardListView"), nullptr);
    // The open tab has the plain frame and the other one the "anim" frame.
    EXPECT_EQ(frameOf(findNode("achievementButton")), "leaderboard_tab.png");
    EXPECT_EQ(frameOf(findNode("leaderboardButton")), "leaderboard_tab_anim.png");

    // Coming back asks again.
    addRival("Newcomer", 4000);
    press("leaderboardButton");
    // The old rows must be gone while the new request is under way, so the list is empty until the
    // reply is pumped in.
    EXPECT_THAT(rowsOf("leaderboardListView"), IsEmpty());
    pumpBridge();
    EXPECT_THAT(rowsOf("leaderboardListView").at(0), ElementsAre("1", "Newcomer", "4000"));
    EXPECT_THAT(analytics.take(), ElementsAre("Leaderboard", "Achievement", "Leaderboard"));

    press("closeButton");
    EXPECT_EQ(findNode<LeaderboardDialog>(), nullptr);
}

// The first dialog is closed before its reply arrives, so one pump delivers the replies to both.
// With the player alone on the server the list has one row; two would mean that a reply was added
// twice.
TEST_F(ListsTest, RepliesLeftOverFromAClosedLeaderboardDoNotUpsetTheNext) {
    logIn();
    showDialog(LeaderboardDialog::openNode());
    tapOutside();
    showDialog(LeaderboardDialog::openNode());
    ASSERT_TRUE(isWaiting());
    pumpBridge();
    EXPECT_THAT(rowsOf("leaderboardListView"), SizeIs(1));

    // Pressing the tab that is already open also asks again, and must not double the row either.
    press("leaderboardButton");
    pumpBridge();
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(rowsOf("leaderboardListView"), SizeIs(1));
}

TEST_F(ListsTest, TheLeaderboardBearsMalformedReplies) {
    auto* dialog = showDialog(LeaderboardDialog::openNode());
    // The rank reply does not end the waiting, only the list does. A negative rank falls back to
    // the plain badge.
    dialog->onRankRequest(makeReply({{"rank", -3}}));
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(frameOf(partOf(findNode("userItem"), "rankSprite")), "leaderboard_level.png");
    dialog->onLeaderboardRequest(makeReply({{"users", 7}}));
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(rowsOf("leaderboardListView"), IsEmpty());

    // 5000 entries, nearly all of the wrong type, check that the list stops at twenty. Broken
    // entries keep their place: the first row has rank 1, no name and 0 medals.
    wire::Array users(5000, wire::Value("no object"));
    users[1] = wire::Object{{"nickname", "%%%"}, {"avatar", "AAAA"}, {"medal", INT_MIN}};
    users[2] = wire::Object{{"nickname", "//79gA=="}, {"avatar", 3}, {"medal", "high"}};
    dialog->onLeaderboardRequest(makeReply({{"users", users}}));
    const auto rows = rowsOf("leaderboardListView");
    ASSERT_THAT(rows, SizeIs(20));
    EXPECT_THAT(rows[0], ElementsAre("1", "0"));
    EXPECT_THAT(rows[1], ElementsAre("2", "-2147483648"));
    // Building the rows is not enough: the broken names and avatars must also get through being
    // drawn.
    drawFrame();
}

// An entry holds the achievement, its step, the progress and a flag. Step 2 of the first gives the
// goal of 100 and so "40/100". Steps 3, -1 and 99 try the ends of the range, and the list must
// still come out as exactly three rows.
TEST_F(ListsTest, EachUnfinishedAchievementShowsItsPresentStep) {
    logIn([](server::PlayerRecord& player) {
        player.achievementList = "match_winner,2,40,0;star_catcher,0,10,0;brick_breaker,3,0,0;"
                                 "coin_collector,-1,0,0;creature_tamer,99,0,0;";
    });
    showDialog(LeaderboardDialog::openNode());
    press("achievementButton");
    EXPECT_THAT(
        rowsOf("achievementListView"),
        ElementsAre(
            Strings{"Champion", "Win 100 matches", "40/100", "20000", "Claim"},
            Strings{"Star Catcher", "Reach the star 10 times", "10/10", "EXP: 100", "Claim"},
            Strings{"Treasure Hunter", "Open 5 chests", "0/5", "EXP: 100", "Claim"}));
    engine::Node* champion = findNode("achievementListView")->getChildren().at(0);
    // At step 2 the sprite numbered 1 is earned and the one numbered 2 is not, as the sprites
    // count from 0.
    EXPECT_EQ(frameOf(partOf(champion, "trophySprite1")), "achievement_trophy_earn.png");
    EXPECT_EQ(frameOf(partOf(champion, "trophySprite2")), "achievement_trophy_emty.png");
}

// Uses a single row outside its dialog, with a counter as the claim callback. It is moved to the
// middle of the window, where the taps can reach it.
TEST_F(ListsTest, AnAchievementsBarStaysInItsTrackAndOnlyAFullOneCanBeClaimed) {
    int claims = 0;
    auto* row = add(AchievementItem::openNode()->setTrophy(0)->setCallback([&] { ++claims; }));
    row->setPosition(engine::stage().getWindowSize().center());
    const float track = findNode("progressBackgroundSprite")->getContentSize().width;

    const struct {
        int progress, requirement;
        float share;
    } cases[] = {{5, 10, 0.5f}, {10, 10, 1}, {INT_MAX, 10, 1}, {-4, 10, 0}, {0, 0, 1}, {-1, 0, 0}};
    // The share is the expected part of the track: 5 of 10 is half, INT_MAX of 10 stops at the
    // full width, and -4 stops at nothing. A requirement of 0 must not lead to a division by zero:
    // 0/0 counts as full and -1/0 as empty.
    for (const auto& [progress, requirement, share] : cases) {
        SCOPED_TRACE(std::to_string(progress) + "/" + std::to_string(requirement));
        row->setProgress(progress, requirement);
        EXPECT_FLOAT_EQ(findNode("progressSprite")->getContentSize().width, track * share);
        tap("claimButton");
        // Reads the counter and sets it back to 0, so that each case counts its own claims. A tap
        // on a bar that is not full must give none.
        EXPECT_EQ(std::exchange(claims, 0), share == 1 ? 1 : 0);
    }

    // With all steps behind it the row has nothing left to claim.
    row->setTrophy(7);
    EXPECT_EQ(findNode("claimButton"), nullptr);
    EXPECT_NE(findNode("claimedSprite"), nullptr);
    row->setReward(static_cast<AchievementType>(2), 1);
    // An unknown reward type is caught by an assertion. Taking its error line out of the log shows
    // that it was expected and keeps it from failing the test.
    EXPECT_THAT(log.takeErrors(), ElementsAre(AssertionIn("setReward")));
}

TEST_F(ListsTest, TheHistoryListsMatchesNewestFirstAndBearsMalformedReplies) {
    logIn();
    server->getRecords().addMatch(playerName, {addRival("Ann", 0), 1150, 1, 20240101});
    server->getRecords().addMatch(playerName, {addRival("Bob", 0), 499, 0, 20240102});
    server->getRecords().addMatch(playerName, {addRival("Cat", 0), 3300, 2, 20240103});
    auto* dialog = showDialog(MatchHistoryDialog::openNode()->refreshHistory());
    pumpBridge();
    // The newest match is on top, though it was added last. The results are 1 for a win, 0 for a
    // loss and 2 for a draw. Bob's 499 is just below the lowest rank at 500, so his row has no
    // rank.
    EXPECT_THAT(rowsOf("listView"), ElementsAre(Strings{"Cat", "Master I", "You Draw", "3300"},
                                                Strings{"Bob", "You Lose", "499"},
                                                Strings{"Ann", "Gold III", "You Win", "1150"}));
    EXPECT_THAT(analytics.take(), ElementsAre("Match History"));

    // The refresh sends a real request whose reply is still on its way, while the empty reply is
    // handed in at once.
    dialog->refreshHistory()->onMatchHistoryRequest(makeReply({}));
    EXPECT_THAT(rowsOf("listView"), IsEmpty());
    dialog->onMatchHistoryRequest(
        makeReply({{"matches", wire::Array{wire::Object{}, wire::Object{{"winlose", true}},
                                           wire::Object{{"winlose", 3}}}}}));
    // A missing result reads as 0 and so as a loss, true counts as 1 and is a win, and the unknown
    // 3 gets no text.
    EXPECT_THAT(rowsOf("listView"),
                ElementsAre(Strings{"You Lose", "0"}, Strings{"You Win", "0"}, Strings{"0"}));

    // The reply to the last request finds the dialog gone.
    press("closeButton");
    ASSERT_EQ(findNode<MatchHistoryDialog>(), nullptr);
    pumpBridge();
}

TEST_F(ListsTest, TheRankingDialogShowsARankBetweenTheNeighboursThatItHas) {
    auto* dialog = showDialog(RankingDialog::openNode());
    // Gives the badge and the label of one place, or an empty text if the rank has no neighbour
    // there.
    const auto describe = [](const std::string& place) {
        engine::Node* badge = findNode(place + "RankSprite");
        const std::string label = place + "RankLabel";
        return (badge ? frameOf(badge) + " " : "") + (findNode(label) ? textOf(label) : "");
    };
    // The labels show where a rank begins, not the rating asked for: 9000 gives the top rank with
    // its 3300. The lowest rank has nothing before it, the highest nothing after.
    const std::pair<int, Strings> cases[] = {
        {500, {"", "bronze_3.png 500", "bronze_2.png 600"}},
        {9000, {"master_2.png 2800", "master_1.png 3300", ""}},
        {1300, {"gold_3.png 1100", "gold_2.png 1300", "gold_1.png 1500"}},
    };
    for (const auto& [rating, ladder] : cases) {
        const Rank& rank = RankManager::getInstance().getRankOrLowest(rating);
        dialog->setRank(rank);
        // The extra parentheses keep the macro from splitting the list at its commas.
        EXPECT_EQ((Strings{describe("previous"), describe("current"), describe("next")}), ladder);
        EXPECT_EQ(textOf("expLabel"), "Exp: " + std::to_string(rank.getExp()));
        EXPECT_EQ(textOf("moneyLabel"), std::to_string(rank.getMoney()));
    }
    // Holds for the last case, 1300, so the order of the cases matters here.
    EXPECT_EQ(textOf("rankTitleLabel"), "Gold II");
}

TEST_F(ListsTest, TheRankingDialogLeadsToBothListsAndToTheSelection) {
    visitHome();
    server->getRecords().addMatch(playerName, {addRival("Ann", 0), 1150, 1, 20240101});
    showDialog(RankingDialog::openNode()->setRank(RankManager::getInstance().getRankOrLowest(0)));

    // The ranking dialog stays open beneath each list, or the next button could not be pressed.
    press("historyButton");
    pumpBridge();
    EXPECT_THAT(rowsOf("listView"), SizeIs(1));
    press("closeButton");
    press("leaderboardButton");
    EXPECT_NE(findNode<LeaderboardDialog>(), nullptr);
    tapOutside();

    press("playButton");
    ASSERT_TRUE(reaches<SelectionScene>());
    EXPECT_EQ(findNode<SelectionScene>()->getMode(), GameMode::Ranking);
    // The dialog must not come along into the new scene.
    EXPECT_EQ(findNode<BaseDialog>(), nullptr);
}

} // namespace
} // namespace test
