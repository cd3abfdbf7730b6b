/*
 * Checks the ladder that turns a rating into a named rank, and the formula that moves a rating
 * after a match. The ladder comes ready-made with the game fixture, while the formula takes all
 * its input as arguments and needs no fixture.
 */
#include "common/EloHelper.h"
#include "common/RankManager.h"
#include "support/game/GameTest.h"

#include <climits>

namespace test {
namespace {

using namespace vorlisk;
using testing::ElementsAre;

using Ranks = GameTest;

// A threshold belongs to the rank it opens: 2799 is still Master III, 2800 is Master II. Below 500
// there is no rank, so getRank gives null and callers that need one use getRankOrLowest.
TEST_F(Ranks, ARatingHoldsTheHighestRankThatItReaches) {
    const auto& ranks = RankManager::getInstance();
    EXPECT_FALSE(ranks.getRank(499));
    EXPECT_EQ(ranks.getRankOrLowest(499).id, 1);
    const std::pair<int, const char*> cases[] = {{500, "Bronze III"}, {600, "Bronze II"},
                                                 {1500, "Gold I"},    {2799, "Master III"},
                                                 {2800, "Master II"}, {100000, "Master I"}};
    for (const auto& [rating, name] : cases) {
        EXPECT_EQ(ranks.getRankName(*ranks.getRank(rating)), name);
    }
}

TEST_F(Ranks, TheLadderIsBuiltOnceAndEndsAtItsEnds) {
    auto& ranks = RankManager::getInstance();
    // A second call must only log an assertion. If it built the rungs again, the walk below would
    // no longer count 15.
    ranks.initialize();
    const Rank* rank = ranks.getRank(500);
    // At either end the neighbour of a rank is the rank itself, reported by an assertion, so
    // callers get a valid reference but should ask hasNextRank first.
    EXPECT_EQ(&ranks.getPreviousRank(*rank), rank);
    int rungs = 1;
    for (; ranks.hasNextRank(*rank); ++rungs) {
        const Rank* next = &ranks.getNextRank(*rank);
        EXPECT_EQ(&ranks.getPreviousRank(*next), rank);
        rank = next;
    }
    EXPECT_EQ(rungs, 15);
    EXPECT_EQ(&ranks.getNextRank(*rank), rank);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("initialize"), AssertionIn("getPreviousRank"),
                            AssertionIn("getNextRank")));
}

TEST(Elo, RatingsMoveAsInSinglePrecision) {
    using enum MatchResult;
    const struct {
        int rating;
        int opponent;
        MatchResult result;
        int expected;
    } cases[] = {
        {1000, 1000, Win, 1012},    {1000, 1000, Lose, 987},     {1000, 1000, Draw, 1000},
        {1500, 1700, Win, 1518},    {1500, 1700, Lose, 1493},    {1500, 1700, Draw, 1506},
        {1600, 2000, Win, 1622},    {1601, 1601, Win, 1611},     {1601, 1601, Lose, 1591},
        {2100, 2100, Win, 2107},    {2500, 2300, Win, 2502},     {2500, 2300, Lose, 2492},
        {0, 3000, Lose, 0},         {0, 3000, Win, 24},          {3300, 500, Win, 3300},
        {3300, 500, Lose, 3290},    {16000, 16000, Win, 16005},  {1000, INT_MAX, Win, 1025},
        {INT_MAX, 0, Win, INT_MAX}, {INT_MIN, INT_MIN, Draw, 0},
    };
    for (const auto& [rating, opponent, result, expected] : cases) {
        EXPECT_EQ(EloHelper(rating, opponent).calculate(result), expected)
            << rating << " against " << opponent;
    }
    EXPECT_THROW(EloHelper(1000, 1000).calculate(MatchResult{3}), std::out_of_range);
}

} // namespace
} // namespace test
