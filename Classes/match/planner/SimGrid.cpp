/*
 * Fills the planner's grid from a level, shifted by the border, and applies hits to its bricks.
 */
#include "match/planner/SimGrid.h"

#include "engine/core/Assert.h"

namespace vorlisk {

std::optional<SimGrid> SimGrid::copyOf(int width, int height,
                                       const std::function<int(iPoint)>& gidAt) {
    if (!ENGINE_ASSERT(width <= Columns - Border && height <= Rows - Border)) {
        return std::nullopt;
    }
    SimGrid grid;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            grid.cells_[x + Border][y + Border] = gidAt({x, y});
        }
    }
    return grid;
}

bool SimGrid::strike(iPoint tile) {
    const int gid = at(tile);
    // Tiles outside the grid read as Unbreakable too, so the write below stays within the array.
    if (gid == Unbreakable) {
        return false;
    }
    cells_[tile.x + Border][tile.y + Border] = gid == Crackable ? Cracked : Empty;
    return true;
}

} // namespace vorlisk
