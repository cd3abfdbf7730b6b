#pragma once

#include "match/planner/VorliskSimulator.h"

#include <random>

namespace vorlisk {

/// The climb as a game for the tree search: its moves, its end and its reward. Where the player is,
/// only the simulator knows. A plain value.
class VorliskGameState {
public:
    static constexpr int MaxGoalPoints = 100;
    /// A rollout ends on the move after this many.
    static constexpr int MaxDepth = 10;
    /// The climb is a game for one.
    static constexpr int OnlyPlayer = 1;

    VorliskGameState() { CalculateMoves(); }

    /// In the order of the climb. One too many gives an assertion line, and spoils the path.
    void addGoalPoint(int x, int y);
    /// Whether there is a path to follow, and all of it is here.
    bool hasGoalPath() const { return goalCount_ > 0 && !goalsOverflowed_; }

    void CalculateMoves();
    const CandidateMoves& GetMoves() const { return moves_; }
    int GetCountMoves() const { return CandidateMoveCount; }
    bool HasMoves() const { return true; }
    VorliskGameMove GetSimulationMove(std::mt19937& random) const;
    void DoMove(VorliskGameMove move, VorliskSimulator& simulator);

    bool IsTerminal(int depth) const { return depth > MaxDepth; }
    /// Between 0 and 1: more for each goal point climbed past, and for being nearer to the next.
    double GetResult(const VorliskSimulator& simulator) const;

    int GetWinner() const { return 0; }
    int GetPlayerWhoJustMoved() const { return OnlyPlayer; }
    void ToString(std::ostream& /*out*/) const {}

private:
    CandidateMoves moves_;
    int goalCount_ = 0;
    bool goalsOverflowed_ = false;
    std::array<iPoint, MaxGoalPoints> goals_;
};

} // namespace vorlisk
