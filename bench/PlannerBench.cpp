#include "Allocations.h"
#include "Figures.h"
#include "match/planner/MoveSearch.h"

#include <benchmark/benchmark.h>

namespace {

using vorlisk::SimGrid;

constexpr vorlisk::SimPhysics Physics{354, 24, -10, 0.85f, {-24, -6}, {24, 6}, 23.2f};
constexpr engine::Vec2 Start{160, 20};
constexpr int Width = 16;
constexpr int Height = 200;
constexpr int RowsPerStorey = 4;
constexpr const char* SearchLabel = "a search of 100 iterations";

const bool SearchFitsAFrame = bench::setTarget(SearchLabel, bench::atMost(bench::OneFrame.count()));
const bool RolloutAllocatesNothing =
    bench::setTarget("PlannerRollout/allocations", bench::atMost(0));

/// Steel walls, and storeys of bricks with a gap on alternate sides.
std::optional<SimGrid> makeTower() {
    return SimGrid::copyOf(Width, Height, [](vorlisk::iPoint tile) {
        if (tile.x == 0 || tile.x == Width - 1 || tile.y == 0) {
            return SimGrid::Unbreakable;
        }
        const bool inGap = tile.y / RowsPerStorey % 2 == 0 ? tile.x < 4 : tile.x >= Width - 4;
        return tile.y % RowsPerStorey == 0 && !inGap ? SimGrid::Crackable : SimGrid::Empty;
    });
}

std::vector<engine::Vec2> makePath() {
    std::vector<engine::Vec2> path;
    for (int row = RowsPerStorey; row < Height; row += RowsPerStorey) {
        path.push_back({Start.x, static_cast<float>(row * vorlisk::VorliskSimulator::TileSize)});
    }
    return path;
}

/// Times the work, and reports how often it allocates. Returns that count over all runs.
std::size_t measureWithAllocations(benchmark::State& state, const auto& work) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::countAllocations();
        benchmark::DoNotOptimize(work());
        allocations += bench::countAllocations() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations),
                                     benchmark::Counter::kAvgIterations};
    return allocations;
}

/// A whole search of 100 iterations should take less than one frame, which is 16.7 ms. What it
/// allocates is its tree, one list of children for each node that has any, and its answer.
void PlannerSearch(benchmark::State& state) {
    const vorlisk::MoveSearch search(makeTower(), Physics, Start, makePath());
    measureWithAllocations(state, [&] { return search.run(); });
    state.SetLabel(SearchLabel);
}

/// One iteration without the tree: copy the state, restore the level, play to the end and score.
void PlannerRollout(benchmark::State& state) {
    vorlisk::VorliskSimulator simulator;
    simulator.setPhysics(Physics);
    simulator.setMap(makeTower().value());
    simulator.setStartPosition({Start.x, Start.y});
    vorlisk::VorliskGameState start;
    for (const engine::Vec2 goal : makePath()) {
        start.addGoalPoint(static_cast<int>(goal.x), static_cast<int>(goal.y));
    }

    std::mt19937 random;
    const auto rollOut = [&] {
        vorlisk::VorliskGameState game = start;
        simulator.reset_mcts();
        for (int depth = 0; !game.IsTerminal(depth); ++depth) {
            game.DoMove(game.GetSimulationMove(random), simulator);
        }
        return game.GetResult(simulator);
    };
    state.SetLabel("one iteration without the tree");
    if (measureWithAllocations(state, rollOut) > 0) {
        state.SkipWithError("simulating must not allocate");
    }
}

} // namespace

BENCHMARK(PlannerSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(PlannerRollout)->Unit(benchmark::kMicrosecond);
