/*
 * Packs a level, physics, start and goal path into a self-contained search that can run here or on
 * another thread. Both ways end in the private run, which answers Idle when there is no level.
 */
#include "match/planner/MoveSearch.h"

namespace vorlisk {

MoveSearch::MoveSearch(const std::optional<SimGrid>& level, const SimPhysics& physics,
                       engine::Vec2 start, const std::vector<engine::Vec2>& goalPath)
    : hasLevel_(level.has_value()) {
    if (level) {
        simulator_.setMap(*level);
    }
    simulator_.setPhysics(physics);
    simulator_.setStartPosition({start.x, start.y});
    for (const engine::Vec2 goal : goalPath) {
        state_.addGoalPoint(static_cast<int>(goal.x), static_cast<int>(goal.y));
    }
}

std::future<mctsMove> MoveSearch::runInBackground() const {
    // Seeded from the shared engine, so that a seeded game stays repeatable.
    return std::async(std::launch::async, [search = *this, seed = engine::randomEngine()()] {
        // The shared mctsal serves one search at a time, so this thread has its own.
        mcts::MCTSAlgorithm algorithm(treeCreator);
        std::mt19937 random(seed);
        return search.run(algorithm, random);
    });
}

mctsMove MoveSearch::run(mcts::MCTSAlgorithm& algorithm, std::mt19937& random) const {
    if (!hasLevel_) {
        return mctsMove::Idle;
    }
    // The search changes its simulator, so it works on a copy.
    VorliskSimulator simulator = simulator_;
    return algorithm.Search(state_, Iterations, simulator, random).move;
}

} // namespace vorlisk
