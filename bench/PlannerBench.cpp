#include "match/planner/MoveSearch.h"

#include <benchmark/benchmark.h>

namespace {

using vorlisk::SimGrid;

constexpr vorlisk::SimPhysics Physics{354, 24, -10, 0.85f, {-24, -6}, {24, 6}, 23.2f};
constexpr engine::Vec2 Start{160, 20};
constexpr int Width = 16;
constexpr int Height = 200;
constexpr int RowsPerStorey = 4;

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

/// A whole search of 100 iterations should take less than one frame, which is 16.7 ms.
void PlannerSearch(benchmark::State& state) {
    std::vector<engine::Vec2> path;
    for (int row = RowsPerStorey; row < Height; row += RowsPerStorey) {
        path.push_back({Start.x, static_cast<float>(row * vorlisk::VorliskSimulator::TileSize)});
    }
    const vorlisk::MoveSearch search(makeTower(), Physics, Start, path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.run());
    }
}

} // namespace

BENCHMARK(PlannerSearch)->Unit(benchmark::kMillisecond);
