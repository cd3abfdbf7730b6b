/*
 * Turns parsed map data into a node tree. Creation reads the file, cuts the picture of each
 * tileset into sprite frames keyed by gid, and hands that one table to the layers through a shared
 * pointer. The layers are then built with cells measured in stage units and added as children,
 * while the object groups are kept as plain data. A tileset that fails ends the build before any
 * layer exists.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/tilemap/TmxReader.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxTilesPerSet = 65'536;

// A row of n tiles has n - 1 gaps, so one spacing is added to make every tile count as tile plus
// gap. A 68-pixel picture with 32-pixel tiles, margin 1 and spacing 2 gives (68 - 2 + 2) / 34 = 2.
int countTiles(float imageLength, float tileLength, const TilesetInfo& tileset) {
    const float count =
        (imageLength - 2 * tileset.margin + tileset.spacing) / (tileLength + tileset.spacing);
    return tileLength >= 1 && count > 0 ? static_cast<int>(count) : 0;
}

/// Where the gids of two tilesets overlap, the later set holds them.
bool addTiles(TileLayer::Tiles& tiles, const TilesetInfo& tileset, const std::string& mapFile) {
    Texture* texture = textures().load(tileset.image);
    if (!texture) {
        return false;
    }
    const Size tile = tileset.tileSize;
    const int columns = countTiles(texture->getPixelSize().width, tile.width, tileset);
    const int count = columns * countTiles(texture->getPixelSize().height, tile.height, tileset);
    // With no whole column the count is 0, so this return also keeps the loop from dividing by
    // zero `columns`.
    if (count < 1 || count > MaxTilesPerSet) {
        log::error("Cannot build the map %s: the picture %s holds %d of its tiles", mapFile,
                   tileset.image, count);
        return false;
    }
    for (int index = 0; index < count; ++index) {
        // With 4 columns, index 5 is column 1 of row 1; for 32-pixel tiles, margin 1 and spacing 2
        // its corner is (35, 35).
        const Vec2 corner{tileset.margin + (tile.width + tileset.spacing) * (index % columns),
                          tileset.margin + (tile.height + tileset.spacing) * (index / columns)};
        tiles[tileset.firstGid + index] =
            make<SpriteFrame>(texture, SpriteFrame::Layout{{corner, tile}});
    }
    return true;
}

} // namespace

TileMap* TileMap::create(const std::string& file) {
    return makeInitialized<TileMap>([&](TileMap& map) {
        auto info = readTmx(file);
        return info && map.initWithInfo(std::move(*info));
    });
}

bool TileMap::initWithInfo(MapInfo info) {
    const auto tiles = std::make_shared<TileLayer::Tiles>();
    for (const TilesetInfo& tileset : info.tilesets) {
        if (!addTiles(*tiles, tileset, info.file)) {
            return false;
        }
    }
    // The file counts in pixels: at a content scale of 2, a 32-pixel tile takes 16 units.
    const Size cellSize = info.tileSize / stage().getContentScale();
    setContentSize({cellSize.width * info.columns, cellSize.height * info.rows});
    for (LayerInfo& layer : info.layers) {
        addChild(layers_.emplace_back(make<TileLayer>(std::move(layer), cellSize, tiles)));
    }
    objectGroups_ = std::move(info.objectGroups);
    return true;
}

TileLayer* TileMap::getLayer(std::string_view name) const {
    // Of several layers with the same name, the first in file order is found.
    const auto found = std::ranges::find(layers_, name, &Node::getName);
    return found != layers_.end() ? found->get() : nullptr;
}

const ObjectGroup* TileMap::getObjectGroup(std::string_view name) const {
    const auto found = std::ranges::find(objectGroups_, name, &ObjectGroup::name);
    // Points into the vector, so it holds only until `initWithInfo` replaces the groups or the map
    // is destroyed.
    return found != objectGroups_.end() ? &*found : nullptr;
}

} // namespace engine
