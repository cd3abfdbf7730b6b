/*
 * Turns the raw properties of one object in a level file into a position, a rectangle or a path in
 * the map's points.
 */
#include "match/world/LevelObject.h"

#include "match/world/MyMap.h"

#include <algorithm>

namespace vorlisk {

using engine::Vec2;

// Only a reference to the properties is kept, so they must outlive this object. The map is needed
// just for its scale, which is copied.
LevelObject::LevelObject(const engine::ValueMap& properties, const MyMap& map)
    : properties_(properties), scale_(map.getMapScale()) {}

bool LevelObject::has(std::initializer_list<std::string_view> keys) const {
    return std::ranges::all_of(keys, [this](auto key) { return properties_.contains(key); });
}

Vec2 LevelObject::getOrigin() const {
    return Vec2{at("x").asFloat(), at("y").asFloat()} * scale_;
}

engine::Rect LevelObject::getRect() const {
    return {getOrigin(), engine::Size{at("width").asFloat(), at("height").asFloat()} * scale_};
}

std::vector<Vec2> LevelObject::getPath() const {
    std::vector<Vec2> path;
    for (const engine::Value& point : at(has({"points"}) ? "points" : "polylinePoints").asList()) {
        // Unlike the origin, these are still as the file has them: in its pixels, with y downwards.
        const Vec2 offset{valueAt(point.asMap(), "x").asFloat(),
                          -valueAt(point.asMap(), "y").asFloat()};
        // The origin has its scale already, so only the offset is converted: 80 pixels right and
        // 40 down become 40 points right and 20 down.
        path.push_back(getOrigin() + offset * MyMap::PointsPerFilePixel);
    }
    return path;
}

} // namespace vorlisk
