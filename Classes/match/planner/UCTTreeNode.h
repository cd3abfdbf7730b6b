#pragma once

#include "match/planner/VorliskGameState.h"

#include <vector>

namespace vorlisk::mcts {

/// A position in the search tree, with what the rollouts through it have earned.
class UCTTreeNode {
public:
    /// With `takesMoves`, the state's moves are there to be tried from this node.
    UCTTreeNode(VorliskGameMove move, UCTTreeNode* parent, const VorliskGameState& state,
                float exploration, bool takesMoves);

    VorliskGameMove GetMove() const { return move_; }
    UCTTreeNode* GetParent() const { return parent_; }
    int GetPlayerWhoJustMoved() const { return VorliskGameState::OnlyPlayer; }
    int getVisits() const { return visits_; }
    bool HasChildren() const { return !children_.empty(); }

    bool HasMovesToTry() const { return untriedCount_ > 0; }
    VorliskGameMove SelectUntriedMove(std::mt19937& random) const;
    /// Makes one of the untried moves a child.
    UCTTreeNode* AddChild(VorliskGameMove move, const VorliskGameState& state);
    void Update(double reward);

    /// The mean reward, plus a bonus for having been visited less often than its siblings.
    double UCTValue() const;
    /// The same in single precision, and 0 before the first visit.
    float getWinRate() const;

    /// The child to explore next. Here and below, a tie goes to the earlier child, and a node
    /// without children gives null, the idle move or no moves.
    UCTTreeNode* SelectChild();
    /// The child that was visited most.
    UCTTreeNode* GetBestChild();
    VorliskGameMove GetBestMove();
    /// The best move, and the line that the search would explore after it.
    std::vector<VorliskGameMove> getBestMoves();

    // A tree has no text form: these are there to be filled in while debugging.
    void ToString(std::ostream& /*out*/) const {}
    void TreeToString(std::ostream& /*out*/, int /*indent*/) const {}
    void ChildrenToString(std::ostream& /*out*/) const {}
    static void IndentString(std::ostream& out, int indent);

private:
    std::vector<UCTTreeNode> children_;
    int untriedCount_ = 0;
    CandidateMoves untriedMoves_;
    int visits_ = 0;
    float exploration_;
    UCTTreeNode* parent_;
    VorliskGameMove move_;
    double totalReward_ = 0;
};

/// Makes the roots of trees. A larger exploration constant spreads the visits more evenly.
class UCTTreeNodeCreator {
public:
    explicit constexpr UCTTreeNodeCreator(float exploration) : exploration_(exploration) {}

    UCTTreeNode GenRootNode(const VorliskGameState& state) const {
        return {{}, nullptr, state, exploration_, true};
    }
    void ToString(std::ostream& out) const { out << "UCT" << exploration_; }

private:
    float exploration_;
};

} // namespace vorlisk::mcts
