#pragma once

#include "engine/core/Random.h"
#include "match/planner/UCTTreeNode.h"

#include <atomic>

namespace vorlisk {
namespace mcts {

/// Monte-Carlo tree search, one search at a time. Off the main thread it must be given a random
/// engine of its own.
class MCTSAlgorithm {
public:
    /// The creator must outlive the algorithm.
    explicit constexpr MCTSAlgorithm(const UCTTreeNodeCreator& creator) : creator_(creator) {}

    /// Without a goal path or without an iteration: an assertion line, and the idle move.
    VorliskGameMove Search(const VorliskGameState& state, int iterations,
                           VorliskSimulator& simulator,
                           std::mt19937& random = engine::randomEngine());
    /// The same, with the moves that look best after the first.
    std::vector<VorliskGameMove> SearchMoves(const VorliskGameState& state, int iterations,
                                             VorliskSimulator& simulator,
                                             std::mt19937& random = engine::randomEngine());

    /// Ends the search in progress after its current iteration. Any thread may call it.
    void Abort() { running_ = false; }

    const UCTTreeNodeCreator& GetTreeCreator() const { return creator_; }
    /// What the last search was allowed, however many it used.
    int GetLastIterations() const { return lastIterations_; }

private:
    void DoIteration(VorliskGameState state, UCTTreeNode& root, VorliskSimulator& simulator,
                     std::mt19937& random);

    const UCTTreeNodeCreator& creator_;
    std::atomic<bool> running_ = true;
    int lastIterations_ = 0;
};

} // namespace mcts

inline constexpr mcts::UCTTreeNodeCreator treeCreator{1.0f};
/// For searches on the main thread.
inline constinit mcts::MCTSAlgorithm mctsal{treeCreator};

} // namespace vorlisk
