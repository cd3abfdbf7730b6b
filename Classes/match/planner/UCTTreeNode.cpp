/*
 * Holds the nodes of the search tree, each with its untried moves, its children and the rewards
 * seen through it. Adding a child uses up an untried move, and updates feed the values by which
 * children are chosen. Nodes own their children by value and point back to their parent, so a node
 * must stay in place once it has children.
 */
#include "match/planner/UCTTreeNode.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace vorlisk::mcts {
namespace {

/// A float's bits, read as a whole number, grow almost evenly with its logarithm.
float fastLog(float value) {
    constexpr std::int32_t BitsAtLogZero = 1064866805;
    constexpr float LogPerBit = 8.262958e-8f;
    return static_cast<float>(std::bit_cast<std::int32_t>(value) - BitsAtLogZero) * LogPerBit;
}

template <class Measure>
UCTTreeNode* findGreatest(std::vector<UCTTreeNode>& nodes, Measure measure) {
    // Among equals the first added wins. The pointer leads into the vector itself.
    return nodes.empty() ? nullptr : &*std::ranges::max_element(nodes, {}, measure);
}

} // namespace

UCTTreeNode::UCTTreeNode(VorliskGameMove move, UCTTreeNode* parent, const VorliskGameState& state,
                         float exploration, bool takesMoves)
    : exploration_(exploration), parent_(parent), move_(move) {
    if (takesMoves) {
        untriedMoves_ = state.GetMoves();
        untriedCount_ = state.GetCountMoves();
    }
}

VorliskGameMove UCTTreeNode::SelectUntriedMove(std::mt19937& random) const {
    // Both bounds are inclusive, and at least one move must be left, which DoIteration checks
    // first.
    return untriedMoves_[std::uniform_int_distribution(0, untriedCount_ - 1)(random)];
}

// The state must already include the move, since the child takes its own candidate moves from it.
UCTTreeNode* UCTTreeNode::AddChild(VorliskGameMove move, const VorliskGameState& state) {
    const auto untried = std::span(untriedMoves_).first(untriedCount_);
    const auto found = std::ranges::find(untried, move);
    if (!ENGINE_ASSERT(found != untried.end())) {
        return nullptr;
    }
    // Moves the used one just past the end of the untried part: of 5 moves, the one at index 1
    // trades places with index 4, and 4 remain.
    std::swap(*found, untried.back());
    --untriedCount_;
    // Room for all at once, so that no child moves away from under a pointer to it.
    children_.reserve(CandidateMoveCount);
    return &children_.emplace_back(move, this, state, exploration_, true);
}

void UCTTreeNode::Update(double reward) {
    ++visits_;
    totalReward_ += reward;
}

double UCTTreeNode::UCTValue() const {
    // The root has no parent and uses its own visits. The bonus shrinks as a node is visited more
    // often than its siblings.
    const auto parentVisits = static_cast<float>(parent_ ? parent_->visits_ : visits_);
    const float bonus = std::sqrt(2 * fastLog(parentVisits) / static_cast<float>(visits_));
    return totalReward_ / visits_ + exploration_ * bonus;
}

float UCTTreeNode::getWinRate() const {
    // Avoids dividing by zero visits. The value includes the exploration bonus, not just the
    // average reward.
    return visits_ > 0 ? static_cast<float>(UCTValue()) : 0;
}

UCTTreeNode* UCTTreeNode::SelectChild() {
    return findGreatest(children_, &UCTTreeNode::getWinRate);
}

UCTTreeNode* UCTTreeNode::GetBestChild() {
    return findGreatest(children_, &UCTTreeNode::getVisits);
}

VorliskGameMove UCTTreeNode::GetBestMove() {
    return HasChildren() ? GetBestChild()->GetMove() : VorliskGameMove{};
}

std::vector<VorliskGameMove> UCTTreeNode::getBestMoves() {
    std::vector<VorliskGameMove> moves;
    // The first move is the most visited one; those after it follow the greatest UCTValue, down to
    // a node without children.
    for (UCTTreeNode* node = GetBestChild(); node; node = node->SelectChild()) {
        moves.push_back(node->GetMove());
    }
    return moves;
}

void UCTTreeNode::IndentString(std::ostream& out, int indent) {
    out << std::endl;
    for (int level = 0; level < indent; ++level) {
        out << "| ";
    }
}

} // namespace vorlisk::mcts
