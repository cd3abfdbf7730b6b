#pragma once

#include "Route.h"

namespace guide {

/// A route is planned one move at a time, as if the bot came to a new spot in a cell each time and
/// left no holes behind. The real one can go round in circles for ever. This plays a stretch of the
/// route from every place, and changes moves where that gets the bot out of such a circle.
void breakLoops(Rehearsal& rehearsal, std::vector<Signpost>& route);

} // namespace guide
