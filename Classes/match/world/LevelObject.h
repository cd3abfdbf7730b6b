#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

#include <initializer_list>

namespace vorlisk {

class MyMap;

/// A view of one object of a level file, with its lengths in the map's points.
class LevelObject {
public:
    LevelObject(const engine::ValueMap& properties, const MyMap& map);

    bool has(std::initializer_list<std::string_view> keys) const;
    std::string getName() const { return at("name").asString(); }
    std::string getType() const { return at("type").asString(); }
    engine::Vec2 getOrigin() const;
    engine::Rect getRect() const;
    /// The corners of a polyline or a polygon; none for any other shape.
    std::vector<engine::Vec2> getPath() const;

private:
    const engine::Value& at(std::string_view key) const { return valueAt(properties_, key); }

    const engine::ValueMap& properties_;
    float scale_;
};

} // namespace vorlisk
