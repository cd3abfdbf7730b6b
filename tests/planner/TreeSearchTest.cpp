/*
 * Tests the bot's move search from the bottom up: the simulator that moves a player through a
 * small tile grid, the reward for a position, the tree that picks moves, and the whole search.
 * Levels are drawn as text and turned into grids by gridOf, and simulatorOn makes a simulator
 * ready to move. The later tests run searches in the foreground, in the background and with
 * another thread aborting them. The searches run through mctsal share that one object, so its
 * state carries over from one call to the next.
 */
#include "match/planner/MoveSearch.h"
#include "support/EngineTest.h"

#include <thread>

namespace test {
namespace {

using engine::Vec2;
using testing::Each;
using testing::ElementsAre;
using vorlisk::fPoint;
using vorlisk::iPoint;
using vorlisk::mctsMove;
using vorlisk::MoveSearch;
using vorlisk::SimGrid;
using vorlisk::VorliskGameMove;
using vorlisk::VorliskGameState;
using vorlisk::VorliskSimulator;
using vorlisk::mcts::UCTTreeNode;
using enum mctsMove;

/// Top row first. A digit is a gid.
using Level = std::vector<std::string>;

// The end positions in the kinematics table hold only for these numbers.
constexpr vorlisk::SimPhysics Physics{354, 24, -10, 0.85f, {-24, -6}, {24, 6}, 23.2f};
constexpr const char* Air = ".........";
constexpr const char* Floor = "222222222";

SimGrid gridOf(const Level& level) {
    // Tile row 0 is the bottom one, so rows are counted from the end of the list: in {Air, Floor},
    // tile {0, 0} is the first '2' of Floor and gives 2. Each row must be as long as the first,
    // whose length is taken as the width.
    const auto gidAt = [&](iPoint tile) {
        const char cell = level.rbegin()[tile.y][tile.x];
        return cell == '.' ? 0 : cell - '0';
    };
    // The size must be one that copyOf accepts, since value() throws on an empty optional.
    return SimGrid::copyOf(std::ssize(level[0]), std::ssize(level), gidAt).value();
}

VorliskSimulator simulatorOn(const Level& level, fPoint start) {
    VorliskSimulator simulator;
    simulator.setPhysics(Physics);
    simulator.setMap(gridOf(level));
    simulator.setStartPosition(start);
    // Comes last because it puts the player on the start position and takes the map as it was set.
    simulator.reset_mcts();
    return simulator;
}

std::string rowOf(const VorliskSimulator& simulator, int y) {
    // Starts from nine empty cells, so only the first nine columns are read, and a gid must be a
    // single digit to come out as one.
    std::string row = Air;
    for (int x = 0; x < std::ssize(row); ++x) {
        if (const int gid = simulator.simWhatTileIs({x, y})) {
            row[x] = static_cast<char>('0' + gid);
        }
    }
    return row;
}

VorliskGameState pathThrough(std::initializer_list<iPoint> goals) {
    VorliskGameState state;
    for (const iPoint goal : goals) {
        state.addGoalPoint(goal.x, goal.y);
    }
    return state;
}

class TreeSearchTest : public EngineTest {};

TEST_F(TreeSearchTest, TheSimulatedPlayerEndsWhereItsKinematicsTakeIt) {
    // Some cases show more than a place. In "crack" the jump removes the middle 3, turns the left
    // one into 4 and leaves the right one. In "gap" the player slides from 86 to 90, the middle of
    // the opening, and breaks the left tile on the way up. In "lone corner" the same slide happens
    // without breaking anything: Right then ends at 110.18, just as it does in "jump, then steer",
    // which starts at 90.
    const struct {
        const char* name;
        /// The two rows above the player's head room, the upper one first.
        const char* high;
        const char* low;
        float startX;
        std::vector<mctsMove> moves;
        fPoint end;
        const char* lowAfter;
    } cases[] = {
        {"idle", Air, Air, 90, {Idle}, {90, 20}, Air},
        {"jump, then steer", Air, Air, 90, {Jump, Right}, {110.18f, 20.33f}, Air},
        {"there and back", Air, Air, 50, {JumpRight, Left}, {90.39f, 20.33f}, Air},
        {"up on the right",
         Air,
         ".....2222",
         70,
         {JumpRight, Right},
         {110.52f, 80.1f},
         ".....2222"},
        {"up on the left", Air, "2222.....", 110, {JumpLeft, Left}, {70.48f, 80.1f}, "2222....."},
        {"steel", Air, "...222...", 90, {Jump}, {90, 19.83f}, "...222..."},
        {"crack", Air, "...333...", 90, {Jump}, {90, 19.83f}, "...4.3..."},
        {"gap", Air, "...1.1...", 86, {Jump}, {90, 94.53f}, ".....1..."},
        {"stair to the right", ".....1...", "...1.....", 86, {Jump}, {90, 94.53f}, Air},
        {"stair to the left", "...1.....", ".....1...", 94, {Jump}, {90, 94.53f}, Air},
        {"lone corner", Air, "...1.....", 86, {Jump, Right}, {110.18f, 20.33f}, "...1....."},
    };
    // Five rows are given from the top, so the floor is row 0, the two empty rows are 1 and 2, and
    // each.low is row 3.
    constexpr int LowRow = 3;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto simulator = simulatorOn({each.high, each.low, Air, Air, Floor}, {each.startX, 20});
        for (const mctsMove move : each.moves) {
            simulator.mctsDoMove(move);
        }
        EXPECT_NEAR(simulator.getSimPos().x, each.end.x, 0.01f);
        EXPECT_NEAR(simulator.getSimPos().y, each.end.y, 0.01f);
        EXPECT_EQ(rowOf(simulator, LowRow), each.lowAfter);

        // A reset must undo both the move and the broken tiles, since a search replays many games
        // from the same start.
        simulator.reset_mcts();
        EXPECT_EQ(rowOf(simulator, LowRow), each.low);
        EXPECT_EQ(simulator.getSimPos().x, each.startX);
    }
}

TEST_F(TreeSearchTest, BeyondTheGridEverythingIsUnbreakable) {
    const VorliskGameState state;
    for (const fPoint start : {fPoint{10, 30}, {370, 30}, {190, 5960}, {-900, -900}, {900, 9000}}) {
        auto simulator = simulatorOn({Air}, start);
        // Random moves from starts at and far beyond the edges must neither leave the grid's
        // memory nor change what is read there.
        for (int moves = 0; moves < 200; ++moves) {
            simulator.mctsDoMove(state.GetSimulationMove(engine::randomEngine()).move);
        }
        // The level is only nine by one, yet tiles read as empty out to {-1, -1} and {18, 298}.
        // One step further they are unbreakable.
        for (const iPoint tile : {iPoint{-2, 0}, {19, 0}, {0, -2}, {9, 299}}) {
            EXPECT_EQ(simulator.simWhatTileIs(tile), SimGrid::Unbreakable);
        }
        EXPECT_EQ(simulator.simWhatTileIs({-1, -1}), SimGrid::Empty);
        EXPECT_EQ(simulator.simWhatTileIs({18, 298}), SimGrid::Empty);
    }
}

TEST_F(TreeSearchTest, TheRewardCountsGoalsPassedAndThenNearnessToTheNext) {
    const auto state = pathThrough({{0, 100}, {0, 300}, {0, 500}});
    // The rewards fit s(goals + s(-distance)) with s(x) = 1 / (1 + e^-x). At 99 no goal is passed
    // and the next is 1 away: s(-1) is 0.2689, and s(0.2689) gives 0.566833. At 350 two are passed
    // and the third is too far to add anything: s(2) is 0.880797. The last goal adds only
    // nearness, so 500 gives s(2.5), and 900 falls back to s(2).
    const std::pair<float, double> cases[] = {{0, 0.5},        {99, 0.566833},  {100, 0.731059},
                                              {350, 0.880797}, {500, 0.924142}, {900, 0.880797}};
    for (const auto& [height, reward] : cases) {
        EXPECT_NEAR(state.GetResult(simulatorOn({Air}, {0, height})), reward, 1e-5) << height;
    }
}

TEST_F(TreeSearchTest, TheTreeExploresByValueAnswersByVisitsAndPrefersTheEarlierOfEquals) {
    const VorliskGameState state;
    UCTTreeNode root = vorlisk::treeCreator.GenRootNode(state);
    UCTTreeNode* first = root.AddChild({Right}, state);
    UCTTreeNode* second = root.AddChild({Jump}, state);
    // Updates the child and the root together, as UCTValue weighs the visits of a child against
    // those of its parent.
    const auto visit = [&](UCTTreeNode* child, int times) {
        for (; times > 0; --times) {
            child->Update(0.5);
            root.Update(0.5);
        }
    };
    visit(first, 3);
    visit(second, 3);
    EXPECT_EQ(root.SelectChild(), first);
    EXPECT_EQ(root.GetBestChild(), first);

    visit(second, 2);
    // The root now has 8 visits. The first child with 3 gets 0.5 + 1.177, the second with 5 gets
    // 0.5 + 0.912, so the less visited one is explored next.
    EXPECT_NEAR(first->UCTValue(), 0.5 + std::sqrt(2 * std::log(8) / 3), 0.02);
    EXPECT_EQ(root.SelectChild(), first);
    second->AddChild({Left}, state);
    // The answer follows visits instead of value: Jump leads by 5 to 3, and its only child Left
    // comes next although it was never visited.
    EXPECT_THAT(root.getBestMoves(), ElementsAre(VorliskGameMove{Jump}, VorliskGameMove{Left}));

    // The set sorts the moves, so the order in which they are drawn does not matter. Idle is not
    // among the moves a node offers.
    std::set<mctsMove> rest;
    while (root.HasMovesToTry()) {
        rest.insert(
            root.AddChild(root.SelectUntriedMove(engine::randomEngine()), state)->GetMove().move);
    }
    EXPECT_THAT(rest, ElementsAre(Left, JumpLeft, JumpRight));
}

// A perch between a step that leads up and a pit that has no way out.
const Level Fork = {"2222222222222222", //
                    "2..............2", //
                    "2..............2", //
                    "2..............2", //
                    "2..............2", //
                    "2..............2", //
                    "2.......22222222", //
                    "2.......22222222", //
                    "2.......22222222", //
                    "2.....2222222222", //
                    "2.....2222222222", //
                    "2.....2222222222", //
                    "2.....2222222222", //
                    "2.....2222222222", //
                    "2.....2222222222", //
                    "2.....2222222222", //
                    "2222222222222222"};
// With tiles of 20, the perch is two tiles wide with its top at 160. The step to its right rises
// to 220, and the pit to its left goes down to 20. A start at height 160 has the first two goals
// behind it, so the step is the way to the third.
const std::vector<Vec2> WayUp = {{140, 100}, {140, 150}, {200, 210}, {240, 400}};

TEST_F(TreeSearchTest, ASeededSearchMakesForTheGoalOnWhicheverSideItLies) {
    Level mirrored = Fork;
    for (std::string& row : mirrored) {
        std::ranges::reverse(row);
    }
    std::vector<Vec2> mirroredWay = WayUp;
    for (Vec2& goal : mirroredWay) {
        // Sixteen columns of 20 make the level 320 wide, so the start at 130 becomes 190 in the
        // mirrored one.
        goal.x = 320 - goal.x;
    }
    EXPECT_EQ(MoveSearch(gridOf(Fork), Physics, {130, 160}, WayUp).run(), JumpRight);
    EXPECT_EQ(MoveSearch(gridOf(mirrored), Physics, {190, 160}, mirroredWay).run(), JumpLeft);
}

TEST_F(TreeSearchTest, WhatCannotBeSearchedIsRefusedAndGivesTheIdleMove) {
    const auto search = [](int width, int height, std::size_t goals) {
        const auto level = SimGrid::copyOf(width, height, [](iPoint) { return 0; });
        return MoveSearch(level, Physics, {90, 20}, std::vector<Vec2>(goals, {90, 500})).run();
    };
    // These are the greatest width, height and number of goals that are accepted; the first three
    // refused searches exceed one of them by 1 each.
    EXPECT_NE(search(19, 299, 100), Idle);

    auto simulator = simulatorOn({Floor}, {90, 20});
    const mctsMove refused[] = {search(20, 299, 1), search(19, 300, 1), search(9, 9, 101),
                                search(9, 9, 0),
                                vorlisk::mctsal.Search(pathThrough({{0, 99}}), 0, simulator).move};
    EXPECT_THAT(refused, Each(Idle));
    // Six errors for five searches: 101 goals are reported first by addGoalPoint and then by
    // SearchMoves. The two grids that copyOf refuses are not reported a second time.
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("copyOf"), AssertionIn("copyOf"),
                            AssertionIn("addGoalPoint"), AssertionIn("SearchMoves"),
                            AssertionIn("SearchMoves"), AssertionIn("SearchMoves")));
}

TEST_F(TreeSearchTest, BackgroundSearchesShareNothingAndRepeatWithTheSeed) {
    const auto searchAll = [](bool busyMeanwhile) {
        // Both rounds start from the same seed, so their moves can differ only if the foreground
        // search disturbs the ones in the background.
        engine::randomEngine().seed(7);
        std::vector<std::future<mctsMove>> futures;
        for (int bot = 0; bot < 4; ++bot) {
            futures.push_back(
                MoveSearch(gridOf({Floor}), Physics, {90, 20}, {{90, 60}}).runInBackground());
        }
        if (busyMeanwhile) {
            MoveSearch(gridOf(Fork), Physics, {130, 160}, WayUp).run();
        }
        std::vector<mctsMove> moves;
        for (auto& future : futures) {
            moves.push_back(future.get());
        }
        return moves;
    };
    EXPECT_EQ(searchAll(true), searchAll(false));
}

TEST_F(TreeSearchTest, AnotherThreadCanAbortASearchAndTheNextOneRunsAgain) {
    const auto state = pathThrough({{90, 60}});
    auto simulator = simulatorOn({Floor}, {90, 20});
    constexpr int Endless = std::numeric_limits<int>::max();
    {
        const std::jthread aborter([](std::stop_token stop) {
            // Aborts again and again, because an abort that comes before the search has begun does
            // not count.
            while (!stop.stop_requested()) {
                vorlisk::mctsal.Abort();
                std::this_thread::yield();
            }
        });
        // Even a search that is cut short answers with a real move. At the end of this block the
        // jthread asks its thread to stop and joins it, so no abort from there can reach the
        // searches below.
        EXPECT_NE(vorlisk::mctsal.Search(state, Endless, simulator).move, Idle);
    }
    EXPECT_EQ(vorlisk::mctsal.GetLastIterations(), Endless);

    // An abort left over from before must not stop the next search, which still gets far enough
    // for more than one move.
    vorlisk::mctsal.Abort();
    EXPECT_GT(vorlisk::mctsal.SearchMoves(state, 30, simulator).size(), 1);
    EXPECT_EQ(vorlisk::mctsal.SearchMoves(state, 1, simulator).size(), 1);
}

} // namespace
} // namespace test
