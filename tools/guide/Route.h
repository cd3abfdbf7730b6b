#pragma once

#include "Rehearsal.h"

namespace guide {

/// The move for one place.
struct Signpost {
    TilePos place;
    mctsMove move = mctsMove::Idle;
    /// Under some conditions the moves don't lead from here to the star.
    bool isDeadEnd = false;
};

/// Tries every move from every place, and picks for each place the one that leads to the star
/// soonest, on average over all speeds, all damage and all ways of arriving there.
std::vector<Signpost> findRoute(Rehearsal& rehearsal);

} // namespace guide
