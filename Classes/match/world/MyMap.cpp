/*
 * Loads a level and answers what lies at a tile or a position. Loading checks the name, parses the
 * file, rescales the parsed data and only then builds the layers from it. Callers count rows from
 * the bottom, and rowFromTop converts them where a layer is read or written. Tile changes go
 * through changeTileGid, which ignores tiles off the map. strikeBrick also queues the tile it
 * changed, and the pop methods hand such tiles out, oldest first.
 */
#include "match/world/MyMap.h"

#include "QXCreateInstance.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "engine/tilemap/TmxReader.h"

#include <algorithm>

namespace vorlisk {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Kinematics PlayKinematics{.gravity = -10,
                                    .jumpForce = 354,
                                    .airWalkForce = 24,
                                    .friction = 0.85f,
                                    .minVelocity = {-24, -6},
                                    .maxVelocity = {24, 6}};

constexpr const char* GuidanceTileset = "goal_tileset_map.png";
/// Platforms and birds wait outside the map, but never farther out than this.
constexpr float Surroundings = 500;

constexpr float PieceSeconds = 0.5f;
constexpr float PieceDrift = 50;
constexpr float PieceDrop = 400;
constexpr float PieceJumpHeight = 200;

/// The name comes from the network, and must not lead out of the levels' folder.
bool isPlainName(std::string_view name) {
    // The check for an empty name is needed because all_of holds for an empty range. Dots and
    // slashes fail the test, so "../rock" is refused.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

// The limits are applied before the cast, since converting a float beyond int's range is
// undefined. Not-a-number ends up at the lower limit, because fmax then returns its other
// argument. The cast cuts towards zero: 45 gives 2, while -15 gives 0 and -25 gives -1.
int tileIndexOf(float coordinate) {
    // Far off every map, and well within the range of int.
    constexpr float Limit = 1e6f;
    return static_cast<int>(std::fmin(std::fmax(coordinate / MyMap::TileSize, -Limit), Limit));
}

// Mirrors the cut towards zero: index 0 has its centre at 10, and index -1, which stands for -40
// to -20, at -30.
float tileCenterOf(int index) {
    return index * MyMap::TileSize + (index >= 0 ? MyMap::TileSize : -MyMap::TileSize) / 2;
}

// An empty queue gives nullopt, so a caller can pop until nothing comes back.
template <class T>
std::optional<T> popOldest(std::queue<T>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    const T oldest = queue.front();
    queue.pop();
    return oldest;
}

} // namespace

MyMap* MyMap::create(const std::string& name) {
    return qx::createInstance<MyMap>(&MyMap::initWithMap, name);
}

bool MyMap::initWithMap(const std::string& name) {
    if (!isPlainName(name)) {
        return false;
    }
    // The name and the scale must be set before editInfo, which uses both.
    levelName_ = name;
    mapScale_ = engine::stage().getContentScale() * PointsPerFilePixel;

    auto info = engine::readTmx(engine::format("map/%s.tmx", name));
    if (!info) {
        return false;
    }
    // The tile sizes and pictures have to be final here, because the layers are built from this
    // data next.
    editInfo(*info);
    if (!initWithInfo(std::move(*info))) {
        return false;
    }
    setPlayGameConfig();
    for (engine::TileLayer* layer : getLayers()) {
        layer->setFilter(engine::Texture::Filter::Linear);
    }
    mapLayer_ = getLayer("Map");
    // This layer is optional. It is hidden because it only carries data, and its gids can still be
    // read.
    goalLayer_ = getLayer("GoalPos");
    if (goalLayer_) {
        goalLayer_->setVisible(false);
    }
    // The size of the map is read from this layer without a null check, so a level without it must
    // not be used.
    return mapLayer_ != nullptr;
}

void MyMap::editInfo(engine::MapInfo& info) const {
    info.tileSize = info.tileSize * mapScale_;
    for (engine::TilesetInfo& tileset : info.tilesets) {
        // Without either character, the position wraps round to the start of the path.
        const std::string file = tileset.image.substr(tileset.image.find_last_of("/1") + 1);
        // In the level "tutorial" a picture "a.png" becomes "rock_a.png". The guidance picture has
        // no themed versions and keeps its name.
        tileset.image = file == GuidanceTileset ? file : engine::format("%s_%s", getTheme(), file);
        tileset.tileSize = tileset.tileSize * mapScale_;
        // Spacing and margin lose their fraction: 3 at a scale of 0.5 becomes 1.
        tileset.spacing = static_cast<int>(tileset.spacing * mapScale_);
        tileset.margin = static_cast<int>(tileset.margin * mapScale_);
    }
}

MyMap* MyMap::setPlayGameConfig() {
    kinematics_ = PlayKinematics;
    return this;
}

// These two levels borrow the pictures of "rock".
std::string MyMap::getTheme() const {
    return levelName_ == "dailygift" || levelName_ == "tutorial" ? "rock" : levelName_;
}

TilePos MyMap::tilePosFromLocation(Vec2 position) {
    return {tileIndexOf(position.x), tileIndexOf(position.y)};
}

Vec2 MyMap::LocationFromTilePos(TilePos tile) {
    return {tileCenterOf(tile.x), tileCenterOf(tile.y)};
}

// Tile -1 covers -20 to 0 here, right against the map's edge, so that collisions find the border
// there.
Rect MyMap::rectFromTilePos(TilePos tile) {
    return {tile.x * TileSize, tile.y * TileSize, TileSize, TileSize};
}

bool MyMap::isTouchEachOther(const engine::Node& a, const engine::Node& b) {
    return a.getBoundingBox().intersects(b.getBoundingBox());
}

bool MyMap::contains(TilePos tile) const {
    return tile.x >= 0 && tile.x < getColumns() && tile.y >= 0 && tile.y < getRows();
}

// The size grows by twice the margin because the origin has moved out by one. A map 2000 points
// wide accepts x from -500 to 2500.
bool MyMap::isNear(Vec2 position) const {
    const engine::Size size = getMapSize();
    return Rect{-Surroundings, -Surroundings, size.width + 2 * Surroundings,
                size.height + 2 * Surroundings}
        .contains(position);
}

// Only the column counts, at whatever height: with 100 columns the win begins at x = 2000.
bool MyMap::isAtWinPosition(Vec2 position) const {
    return tilePosFromLocation(position).x >= getColumns();
}

// A missing layer reads as empty too, so a level without guidance needs no special case.
int MyMap::gidIn(const engine::TileLayer* layer, TilePos tile) const {
    return layer && contains(tile) ? static_cast<int>(layer->getGidAt(tile.x, rowFromTop(tile)))
                                   : gid::Empty;
}

// With a floor at 35, row 1 has its centre at 30 and reads as unbreakable, while row 2 at 50 gives
// its real gid.
int MyMap::whatGidIs(TilePos tile, float floorY) const {
    if (!contains(tile) || LocationFromTilePos(tile).y < floorY) {
        return gid::Unbreakable;
    }
    return gidIn(mapLayer_, tile);
}

int MyMap::whatTileNoBorderIs(TilePos tile) const {
    return gidIn(mapLayer_, tile);
}

int MyMap::whatGoadGidIs(TilePos tile) const {
    return gidIn(goalLayer_, tile);
}

// Off the map this is false, since the border reads as unbreakable.
bool MyMap::isEmptyAt(Vec2 position) const {
    return whatGidIs(tilePosFromLocation(position)) == gid::Empty;
}

Sprite* MyMap::getSpriteAt(TilePos tile) const {
    auto* frame = contains(tile) ? mapLayer_->getFrameAt(tile.x, rowFromTop(tile)) : nullptr;
    if (!frame) {
        return nullptr;
    }
    // The sprite has no parent yet, so the caller has to add it to the scene.
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(LocationFromTilePos(tile));
    return sprite;
}

std::vector<Sprite*> MyMap::getSpriteBrick(int gidA, int gidB) const {
    std::vector<Sprite*> sprites;
    for (int y = 0; y < getRows(); ++y) {
        for (int x = 0; x < getColumns(); ++x) {
            const int found = whatGidIs({x, y});
            if (Sprite* sprite = found == gidA || found == gidB ? getSpriteAt({x, y}) : nullptr) {
                sprites.push_back(sprite);
            }
        }
    }
    return sprites;
}

// Nothing is queued here, so a change made directly does not come out of the pop methods.
void MyMap::changeTileGid(TilePos tile, int gid) {
    if (contains(tile)) {
        mapLayer_->setGidAt(tile.x, rowFromTop(tile), static_cast<engine::Gid>(gid));
    }
}

void MyMap::breakTheBrick(TilePos tile, bool toRight) {
    using namespace engine::action;
    // The picture must be taken before the tile is removed, as an empty tile has none. The piece
    // removes itself after its flight of half a second.
    if (Sprite* piece = getSpriteAt(tile)) {
        const Vec2 end =
            piece->getPosition() + Vec2{toRight ? PieceDrift : -PieceDrift, -PieceDrop};
        piece->runAction(sequence({jumpTo(PieceSeconds, end, PieceJumpHeight, 1), removeSelf()}));
        addChild(piece);
    }
    removeTileAt(tile);
}

void MyMap::crackTheBrick(TilePos tile) {
    if (whatGidIs(tile) == gid::Crackable) {
        changeTileGid(tile, gid::Cracked);
    }
}

// The first hit turns gid 3 into 4, and the second finds a brick that is no longer crackable and
// breaks it. Callers must rule out empty and unbreakable tiles first, because everything else than
// a crackable one is broken and queued.
void MyMap::strikeBrick(TilePos tile, bool toRight) {
    // The test has to come before the change, which would alter its answer.
    if (whatGidIs(tile) == gid::Crackable) {
        crackTheBrick(tile);
        crackedTiles_.push(tile);
    } else {
        breakTheBrick(tile, toRight);
        brokenTiles_.push(tile);
    }
}

std::optional<TilePos> MyMap::popBrokenTile() {
    return popOldest(brokenTiles_);
}

std::optional<TilePos> MyMap::popCrackedTile() {
    return popOldest(crackedTiles_);
}

std::optional<int> MyMap::popCrackedTileId() {
    return popOldest(crackedTileIds_);
}

} // namespace vorlisk
