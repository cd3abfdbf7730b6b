#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

#include <cstdint>

namespace engine {

/// A tile's number among all the tilesets of a map; zero is no tile.
using Gid = std::uint32_t;

/// A cell of a layer holds a gid and, in its top bits, how the tile is mirrored.
namespace cell {
inline constexpr std::uint32_t FlippedHorizontally = 1u << 31;
inline constexpr std::uint32_t FlippedVertically = 1u << 30;
inline constexpr std::uint32_t FlippedDiagonally = 1u << 29;
inline constexpr std::uint32_t GidMask = (1u << 28) - 1;
} // namespace cell

/// A picture cut into tiles. Lengths are in its pixels.
struct TilesetInfo {
    std::string name;
    Gid firstGid = 1;
    /// The path in the file, after the folder of the file that names it: "map/tiles.png".
    std::string image;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
};

struct LayerInfo {
    std::string name;
    int columns = 0;
    int rows = 0;
    /// Row by row, from the top.
    std::vector<std::uint32_t> cells;
    bool visible = true;
    float opacity = 1;
};

/// Each object is a map of its custom properties and of "name", "type", "x", "y", "width" and
/// "height". The last four are in points (file pixels divided by the content scale), and "y" counts
/// upwards from the map's bottom edge to the object's. A polygon adds "points" and a polyline
/// "polylinePoints": a list of maps of "x" and "y", in file pixels from the object, y downwards.
struct ObjectGroup {
    std::string name;
    std::vector<ValueMap> objects;
};

/// A level as its file describes it, before any picture is loaded.
struct MapInfo {
    std::string file;
    int columns = 0;
    int rows = 0;
    /// In pixels.
    Size tileSize;
    std::vector<TilesetInfo> tilesets;
    std::vector<LayerInfo> layers;
    std::vector<ObjectGroup> objectGroups;
};

} // namespace engine
