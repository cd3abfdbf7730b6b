/*
 * Grows a search tree from the given state, one iteration at a time, and reads the best line of
 * moves from it. An iteration descends to a node with untried moves, adds a child, plays random
 * moves to the end and passes the reward back up. The caller's simulator is shared by all
 * iterations and reset for each, while the state is copied.
 */
#include "match/planner/MCTSAlgorithm.h"

#include "engine/core/Assert.h"

namespace vorlisk::mcts {

VorliskGameMove MCTSAlgorithm::Search(const VorliskGameState& state, int iterations,
                                      VorliskSimulator& simulator, std::mt19937& random) {
    return SearchMoves(state, iterations, simulator, random).front();
}

std::vector<VorliskGameMove> MCTSAlgorithm::SearchMoves(const VorliskGameState& state,
                                                        int iterations, VorliskSimulator& simulator,
                                                        std::mt19937& random) {
    lastIterations_ = iterations;
    if (!ENGINE_ASSERT(state.hasGoalPath() && iterations > 0)) {
        return {{mctsMove::Idle}};
    }
    // Clears an Abort left over from before this search. The loop's exchange then reads the flag
    // and sets it again in one step, and at least one iteration runs.
    running_ = true;
    UCTTreeNode root = creator_.GenRootNode(state);
    do {
        DoIteration(state, root, simulator, random);
    } while (running_.exchange(true) && --iterations > 0);
    return root.getBestMoves();
}

void MCTSAlgorithm::DoIteration(VorliskGameState state, UCTTreeNode& root,
                                VorliskSimulator& simulator, std::mt19937& random) {
    simulator.reset_mcts();
    int depth = 0;
    const auto play = [&](VorliskGameMove move) {
        state.DoMove(move, simulator);
        ++depth;
    };

    // Down through the nodes whose moves have all been tried.
    UCTTreeNode* node = &root;
    while (!node->HasMovesToTry() && node->HasChildren()) {
        node = node->SelectChild();
        play(node->GetMove());
    }
    if (state.IsTerminal(depth)) {
        return;
    }

    // One new node, and random moves from there to the end.
    if (node->HasMovesToTry()) {
        const VorliskGameMove move = node->SelectUntriedMove(random);
        play(move);
        node = node->AddChild(move, state);
    }
    while (!state.IsTerminal(depth)) {
        play(state.GetSimulationMove(random));
    }

    const double reward = state.GetResult(simulator);
    // The new node, its ancestors and the root all receive the same reward, which later steers
    // SelectChild.
    for (; node; node = node->GetParent()) {
        node->Update(reward);
    }
}

} // namespace vorlisk::mcts
