#pragma once

#include "engine/render/Sprite.h"
#include "engine/tilemap/TileMap.h"

#include <optional>
#include <queue>
#include <vector>

namespace vorlisk {

class WorldHost;

/// A cell of the level: its column from the left, and its row from the bottom.
struct TilePos {
    int x = 0;
    int y = 0;

    constexpr TilePos operator+(TilePos other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const TilePos&) const = default;
};

/// The gids that mean something of their own. Any other brick breaks at the first hit.
namespace gid {
inline constexpr int Empty = 0;
inline constexpr int Unbreakable = 2;
inline constexpr int Crackable = 3;
inline constexpr int Cracked = 4;
} // namespace gid

/// How bodies move. Velocities are in points a tick; a force changes one by so much a second.
struct Kinematics {
    float gravity = 0;
    float jumpForce = 0;
    float airWalkForce = 0;
    /// What is left of the sideways velocity after a tick.
    float friction = 0;
    engine::Vec2 minVelocity;
    engine::Vec2 maxVelocity;
};

/// The level of one round: the bricks, the rules of motion among them, and the changes that the
/// other client has yet to hear of. Main thread only.
class MyMap : public engine::TileMap {
public:
    static constexpr float TileSize = 20;
    static constexpr engine::Size TileBox{TileSize, TileSize};
    /// A level file's tiles are 40 pixels wide.
    static constexpr float PointsPerFilePixel = 0.5f;

    /// Loads "map/NAME.tmx". Null unless the name is a plain one and the file has a "Map" layer.
    static MyMap* create(const std::string& name);
    bool initWithMap(const std::string& name);
    /// Fits the parsed level to the resource set, and gives it the tile pictures of its theme.
    void editInfo(engine::MapInfo& info) const;
    MyMap* setPlayGameConfig();

    /// Null while no screen runs this level; nothing is thrown or reported then.
    WorldHost* getHost() const { return host_; }
    void setHost(WorldHost* host) { host_ = host; }

    const std::string& getLevelName() const { return levelName_; }
    /// The level whose pictures this one uses: usually itself.
    std::string getTheme() const;
    const Kinematics& getKinematics() const { return kinematics_; }
    /// What turns the lengths of an object, as the engine reads them, into points.
    float getMapScale() const { return mapScale_; }
    int getColumns() const { return mapLayer_->getColumns(); }
    int getRows() const { return mapLayer_->getRows(); }
    /// In points.
    engine::Size getMapSize() const { return {getColumns() * TileSize, getRows() * TileSize}; }

    // Positions and tiles

    /// Cuts towards zero, so column 0 and row 0 are two tiles wide.
    static TilePos tilePosFromLocation(engine::Vec2 position);
    /// The tile's centre.
    static engine::Vec2 LocationFromTilePos(TilePos tile);
    static engine::Rect rectFromTilePos(TilePos tile);
    static bool isTouchEachOther(const engine::Node& a, const engine::Node& b);

    bool contains(TilePos tile) const;
    /// Whether an object could really be there. A test for positions from the network.
    bool isNear(engine::Vec2 position) const;
    bool isAtWinPosition(engine::Vec2 position) const;

    // What is where

    /// A tile off the map, or with its centre below `floorY`, reads as unbreakable.
    int whatGidIs(TilePos tile, float floorY = 0) const;
    int whatTileIs(TilePos tile, float floorY = 0) const { return whatGidIs(tile, floorY); }
    /// A tile off the map reads as empty.
    int whatTileNoBorderIs(TilePos tile) const;
    /// The bot's guidance, from the "GoalPos" layer.
    int whatGoadGidIs(TilePos tile) const;
    bool isEmptyAt(engine::Vec2 position) const;

    /// A new sprite that looks like the tile and lies over it; null where there is none.
    engine::Sprite* getSpriteAt(TilePos tile) const;
    /// Such a sprite for every tile of either gid.
    std::vector<engine::Sprite*> getSpriteBrick(int gidA, int gidB) const;

    // Changes. None of them does anything off the map.

    void removeTileAt(TilePos tile) { changeTileGid(tile, gid::Empty); }
    void changeTileGid(TilePos tile, int gid);
    /// Removes the tile, if there is one, and sends its picture flying.
    void breakTheBrick(TilePos tile, bool toRight);
    /// Changes only a crackable brick, so a late report never brings a broken one back.
    void crackTheBrick(TilePos tile);
    /// A head on this client has hit a brick: cracks or breaks it, and queues the change.
    void strikeBrick(TilePos tile, bool toRight);

    /// The oldest change of each kind.
    std::optional<TilePos> popBrokenTile();
    std::optional<TilePos> popCrackedTile();
    std::optional<int> popCrackedTileId();

private:
    int gidIn(const engine::TileLayer* layer, TilePos tile) const;
    int rowFromTop(TilePos tile) const { return getRows() - 1 - tile.y; }

    std::string levelName_;
    float mapScale_ = 1;
    Kinematics kinematics_;
    engine::TileLayer* mapLayer_ = nullptr;
    engine::TileLayer* goalLayer_ = nullptr;
    WorldHost* host_ = nullptr;

    std::queue<TilePos> brokenTiles_;
    std::queue<TilePos> crackedTiles_;
    std::queue<int> crackedTileIds_;
};

} // namespace vorlisk
