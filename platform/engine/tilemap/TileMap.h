#pragma once

#include "engine/tilemap/TileLayer.h"

namespace engine {

/// A level: its tile layers as children, in file order, and its object groups. To adjust a level
/// before its layers are built, change what `readTmx` gives and hand that to `initWithInfo`.
class TileMap : public Node {
public:
    /// On failure: one error line, and null.
    static TileMap* create(const std::string& file);

    /// Loads the tilesets' pictures and builds the layers. On failure: one error line, and false.
    bool initWithInfo(MapInfo info);

    std::string getDescription() const override { return "TileMap"; }

    const std::vector<Handle<TileLayer>>& getLayers() const { return layers_; }
    /// Each gives null when the level has none of that name.
    TileLayer* getLayer(std::string_view name) const;
    const ObjectGroup* getObjectGroup(std::string_view name) const;

private:
    std::vector<Handle<TileLayer>> layers_;
    std::vector<ObjectGroup> objectGroups_;
};

} // namespace engine
