/*
 * Builds a level as the text of a TMX map. Tiles and guidance go into grids whose row 0 is the
 * bottom one, while each object is turned at once into XML and appended to the string of its
 * group. `toTmx` only wraps what has gathered. The level works in points with y upwards and the
 * file in pixels with y downwards, so positions are flipped against the height, which is fixed at
 * construction; text written early therefore stays right.
 */
#include "support/game/TestLevel.h"

#include "engine/core/Format.h"
#include "match/world/MyMap.h"

#include <ranges>

namespace test {

using namespace engine;
using vorlisk::MyMap;

namespace {

float toFilePixels(float points) {
    return points / MyMap::PointsPerFilePixel;
}

} // namespace

// Needs at least one row, as `front()` is the floor. The other cells start as 0.
TestLevel::TestLevel(int rows) : tiles_(rows) {
    tiles_.front().fill(vorlisk::gid::Unbreakable);
    setSeconds(60).add("Player", {60, 20, 20, 32}).add("Player", {240, 20, 20, 32});
}

TestLevel& TestLevel::setTile(int column, int row, int gid) {
    // `at` throws std::out_of_range for a cell outside the grid.
    tiles_.at(row).at(column) = gid;
    return *this;
}

TestLevel& TestLevel::setGuidance(int column, int row, int gid) {
    // The first call creates the layer at the size of the level, filled with 0; on later calls the
    // resize changes nothing.
    guidance_.resize(tiles_.size());
    guidance_.at(row).at(column) = gid;
    return *this;
}

TestLevel& TestLevel::setSeconds(float seconds) {
    // The old timer goes first, so that a second call replaces it, even the one from the
    // constructor. The time travels as the type of the object: 60 becomes `type="60"`.
    return remove("Timer").add("Timer", {}, format("%g", seconds));
}

// Can be called repeatedly for a group, and the objects keep the order of the calls. The texts go
// into the XML as they stand, so they must not contain quotes or markup.
TestLevel& TestLevel::add(const std::string& group, const Rect& rect, const std::string& type,
                          const std::string& name) {
    groups_[group] += format(R"(<object name="%s" type="%s" %s width="%g" height="%g"/>)", name,
                             type, placeAt({rect.left(), rect.top()}),
                             toFilePixels(rect.size.width), toFilePixels(rect.size.height));
    return *this;
}

// Needs at least one point. The first fixes the position of the object, and the polyline holds
// offsets from it, so a point higher up than the first gets a negative y.
TestLevel& TestLevel::addPath(const std::string& group, const std::vector<Vec2>& points) {
    std::string offsets;
    for (const Vec2 point : points) {
        const Vec2 offset = point - points.front();
        offsets += format("%s%g,%g", offsets.empty() ? "" : " ", toFilePixels(offset.x),
                          toFilePixels(-offset.y));
    }
    groups_[group] +=
        format(R"(<object %s><polyline points="%s"/></object>)", placeAt(points.front()), offsets);
    return *this;
}

TestLevel& TestLevel::remove(const std::string& group) {
    groups_.erase(group);
    return *this;
}

std::string TestLevel::placeAt(Vec2 topLeft) const {
    const float height = static_cast<float>(tiles_.size()) * MyMap::TileSize;
    // A top edge at the full height of the level gives y = 0, and one at height 0 gives the
    // largest y.
    return format(R"(x="%g" y="%g")", toFilePixels(topLeft.x), toFilePixels(height - topLeft.y));
}

std::string TestLevel::toCsv(const Layer& layer) {
    std::string cells;
    // The file lists the top row first, but the grid holds the bottom row first.
    for (const auto& row : layer | std::views::reverse) {
        for (const int gid : row) {
            cells += (cells.empty() ? "" : ",") + std::to_string(gid);
        }
    }
    return cells;
}

std::string TestLevel::toTmx() const {
    std::string groups;
    for (const auto& [name, objects] : groups_) {
        groups += format(R"(<objectgroup name="%s">%s</objectgroup>)", name, objects);
    }
    const std::string size = format(R"(width="%d" height="%d")", Columns, tiles_.size());
    const auto toXml = [&](const char* name, const Layer& layer) {
        return format(R"(<layer name="%s" %s><data encoding="csv">%s</data></layer>)", name, size,
                      toCsv(layer));
    };
    const std::string layers =
        toXml("Map", tiles_) + (guidance_.empty() ? "" : toXml("GoalPos", guidance_));
    return format(R"(<map orientation="orthogonal" %s tilewidth="40" tileheight="40">
        <tileset firstgid="1" name="bricks" tilewidth="40" tileheight="40" spacing="4" margin="2">
            <image source="rock/tiles.png"/>
        </tileset>%s%s</map>)",
                  size, layers, groups);
}

} // namespace test
