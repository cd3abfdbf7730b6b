#pragma once

#include "match/world/BotMoves.h"

#include <array>
#include <ostream>

// The plain values that the planner's parts hand each other. Lengths are in the map's points.

namespace vorlisk {

/// An edge of the search tree.
struct VorliskGameMove {
    mctsMove move = mctsMove::Idle;

    bool operator==(const VorliskGameMove&) const = default;
    void ToString(std::ostream& out) const { out << static_cast<int>(move); }
};

inline constexpr int CandidateMoveCount = 5;
using CandidateMoves = std::array<VorliskGameMove, CandidateMoveCount>;

struct iPoint {
    int x = 0;
    int y = 0;

    constexpr iPoint operator+(iPoint other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const iPoint&) const = default;
};

struct fPoint {
    float x = 0;
    float y = 0;
};

struct iRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const iRect&) const = default;
};

/// A tile next to the simulated player.
struct simGid {
    int gid = 0;
    /// Its bottom left corner.
    iPoint corner;
    iPoint tile;
};

} // namespace vorlisk
