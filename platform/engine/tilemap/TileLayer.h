#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/MapInfo.h"

namespace engine {

/// A grid of tiles, of which only those on screen are drawn. Rows count from the top. A cell off
/// the grid reads as empty and can't be changed.
class TileLayer : public Node {
public:
    /// One frame for each gid that has a picture.
    using Tiles = std::map<Gid, Handle<SpriteFrame>>;

    /// The size of a cell is in points.
    TileLayer(LayerInfo info, Size cellSize, std::shared_ptr<const Tiles> tiles);

    std::string getDescription() const override { return "TileLayer"; }

    int getColumns() const { return info_.columns; }
    int getRows() const { return info_.rows; }

    Gid getGidAt(int column, int row) const;
    void setGidAt(int column, int row, Gid gid);
    void removeTileAt(int column, int row) { setGidAt(column, row, 0); }

    /// The picture of a cell's tile; null for an empty cell.
    SpriteFrame* getFrameAt(int column, int row) const;
    /// The cell's box in the layer's space.
    Rect getCellRect(int column, int row) const;

    void setFilter(Texture::Filter filter);

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    bool contains(int column, int row) const;
    std::size_t indexOf(int column, int row) const { return row * info_.columns + column; }

    LayerInfo info_;
    Size cellSize_;
    /// How far the largest tile reaches past the right and top edges of its cell.
    Vec2 overhang_;
    std::shared_ptr<const Tiles> tiles_;
};

} // namespace engine
