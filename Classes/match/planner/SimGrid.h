#pragma once

#include "match/planner/PlannerTypes.h"

#include <functional>
#include <optional>

namespace vorlisk {

/// The planner's own copy of a level's bricks, of a fixed size so that copying it allocates
/// nothing. It has a border of empty tiles to the left and below; all beyond is unbreakable.
class SimGrid {
public:
    static constexpr int Columns = 20;
    static constexpr int Rows = 300;
    static constexpr int Border = 1;

    // The gids that mean something of their own. Any other brick breaks at the first hit.
    static constexpr int Empty = 0;
    static constexpr int Unbreakable = 2;
    static constexpr int Crackable = 3;
    static constexpr int Cracked = 4;

    /// Copies a level of so many tiles. For one that does not fit: an assertion line, and nothing.
    static std::optional<SimGrid> copyOf(int width, int height,
                                         const std::function<int(iPoint tile)>& gidAt);

    int at(iPoint tile) const {
        return holds(tile) ? cells_[tile.x + Border][tile.y + Border] : Unbreakable;
    }

    /// Cracks or breaks a brick as a head does. False for one that withstands it.
    bool strike(iPoint tile);

private:
    static bool holds(iPoint tile) {
        return tile.x >= -Border && tile.x < Columns - Border && tile.y >= -Border &&
               tile.y < Rows - Border;
    }

    std::array<std::array<int, Rows>, Columns> cells_{};
};

} // namespace vorlisk
