#pragma once

#include "engine/core/Geometry.h"
#include "match/planner/MCTSAlgorithm.h"

#include <future>
#include <vector>

namespace vorlisk {

/// A bot's question to the planner: which move next? It is made on the main thread and copies all
/// that it needs, so the match may go on, or end, while it is answered.
///
/// A level that does not fit, or a path of no or too many points, gives the idle move.
class MoveSearch {
public:
    static constexpr int Iterations = 100;

    /// The level comes from `SimGrid::copyOf`.
    MoveSearch(const std::optional<SimGrid>& level, const SimPhysics& physics, engine::Vec2 start,
               const std::vector<engine::Vec2>& goalPath);

    /// Searches now, on the main thread.
    mctsMove run() const { return run(mctsal, engine::randomEngine()); }
    /// Searches on a new thread, with a random engine of its own. Destroying the future waits for
    /// the search to end.
    [[nodiscard]] std::future<mctsMove> runInBackground() const;

private:
    mctsMove run(mcts::MCTSAlgorithm& algorithm, std::mt19937& random) const;

    bool hasLevel_;
    VorliskSimulator simulator_;
    VorliskGameState state_;
};

} // namespace vorlisk
