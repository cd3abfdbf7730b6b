/*
 * Keeps the climb's goal points and the five moves that a rollout may draw, has the simulator play
 * the chosen move, and scores where the player ends up against the next goal.
 */
#include "match/planner/VorliskGameState.h"

#include "engine/core/Assert.h"

#include <cmath>

namespace vorlisk {
namespace {

double sigmoid(double t) {
    return 1 / (1 + std::exp(-t));
}

} // namespace

void VorliskGameState::addGoalPoint(int x, int y) {
    if (ENGINE_ASSERT(goalCount_ < MaxGoalPoints)) {
        goals_[goalCount_++] = {x, y};
    } else {
        goalsOverflowed_ = true;
    }
}

void VorliskGameState::CalculateMoves() {
    using enum mctsMove;
    moves_ = {{{Jump}, {Left}, {JumpLeft}, {Right}, {JumpRight}}};
}

VorliskGameMove VorliskGameState::GetSimulationMove(std::mt19937& random) const {
    // Both bounds of the distribution are included, so the upper one is the last index.
    return moves_[std::uniform_int_distribution(0, GetCountMoves() - 1)(random)];
}

void VorliskGameState::DoMove(VorliskGameMove move, VorliskSimulator& simulator) {
    simulator.mctsDoMove(move.move);
    CalculateMoves();
}

double VorliskGameState::GetResult(const VorliskSimulator& simulator) const {
    if (!ENGINE_ASSERT(goalCount_ > 0)) {
        return 0;
    }
    const fPoint position = simulator.getSimPos();
    int next = 0;
    // Stopping at the last goal keeps the index valid, and a player above it is still scored by
    // distance.
    while (next < goalCount_ - 1 && goals_[next].y <= position.y) {
        ++next;
    }
    const double distance = std::hypot(goals_[next].x - position.x, goals_[next].y - position.y);
    // The inner sigmoid runs from 0.5 to 1, so nearness cannot outweigh a goal passed: next 0
    // gives 0.5 to 0.62, and next 1 gives 0.73 to 0.82.
    return sigmoid(next + 1 - sigmoid(distance));
}

} // namespace vorlisk
