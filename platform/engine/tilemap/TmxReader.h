#pragma once

#include "engine/tilemap/MapInfo.h"

#include <optional>

namespace engine {

/// Reads an orthogonal map as the Tiled editor saves it, through the search paths. On failure: one
/// error line with the file and, where it is known, the line; and nothing.
std::optional<MapInfo> readTmx(const std::string& file);

} // namespace engine
