/*
 * Draws a grid of tiles, limited to the cells whose pictures can reach the visible area. Rows
 * count down from the top while the layer's y axis points up, so rows are turned round both when a
 * cell becomes a rectangle and when the visible area becomes a range of rows. A cell keeps its
 * mirror bits beside the gid: lookups mask them off, and drawing reads them.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// Places a unit square on a box, mirrored as the cell says.
Transform placeTile(std::uint32_t value, const Rect& box) {
    Transform mirror;
    if (value & cell::FlippedDiagonally) {
        // Mirrors along the diagonal from top left to bottom right: the corner (-0.5, 0.5) stays,
        // and (0.5, 0.5) goes to (-0.5, -0.5).
        mirror = {{0, -1}, {-1, 0}, {}};
    }
    const Vec2 scale{value & cell::FlippedHorizontally ? -box.size.width : box.size.width,
                     value & cell::FlippedVertically ? -box.size.height : box.size.height};
    // The diagonal mirror must act first, on the unit square, and the other two follow as negative
    // scales. With the diagonal and horizontal bits both set, the reverse order would leave the
    // tile turned by half a circle.
    return Transform::placing(box.center(), 0, scale) * mirror;
}

/// The index of the cell at a distance from the edge, kept within the grid.
int cellAt(float distance, float cellLength, int count) {
    const float index = distance / cellLength;
    // With 10 cells of length 32, a distance of 70 gives 2, one of 400 gives 9 and one of -5 gives
    // 0.
    return index > 0 ? static_cast<int>(std::min<float>(index, count - 1)) : 0;
}

} // namespace

TileLayer::TileLayer(LayerInfo info, Size cellSize, std::shared_ptr<const Tiles> tiles)
    : info_(std::move(info)), cellSize_(cellSize), tiles_(std::move(tiles)) {
    setName(info_.name);
    setVisible(info_.visible);
    setOpacity(static_cast<std::uint8_t>(info_.opacity * Opaque));
    setContentSize({cellSize.width * info_.columns, cellSize.height * info_.rows});
    for (const auto& [gid, frame] : *tiles_) {
        // A frame 48 wide on cells 32 wide reaches 16 past its cell.
        overhang_.x = std::max(overhang_.x, frame->getSize().width - cellSize.width);
        overhang_.y = std::max(overhang_.y, frame->getSize().height - cellSize.height);
    }
}

bool TileLayer::contains(int column, int row) const {
    return column >= 0 && column < info_.columns && row >= 0 && row < info_.rows;
}

Gid TileLayer::getGidAt(int column, int row) const {
    return contains(column, row) ? info_.cells[indexOf(column, row)] & cell::GidMask : 0;
}

void TileLayer::setGidAt(int column, int row, Gid gid) {
    if (contains(column, row)) {
        // The whole cell is replaced, so the old tile's mirroring goes with it.
        info_.cells[indexOf(column, row)] = gid;
    }
}

SpriteFrame* TileLayer::getFrameAt(int column, int row) const {
    const auto found = tiles_->find(getGidAt(column, row));
    return found != tiles_->end() ? found->second.get() : nullptr;
}

Rect TileLayer::getCellRect(int column, int row) const {
    // With 10 rows of height 32, row 0 starts at y = 32 * 9 = 288 and row 9 at 0.
    return {{cellSize_.width * column, cellSize_.height * (info_.rows - 1 - row)}, cellSize_};
}

void TileLayer::setFilter(Texture::Filter filter) {
    for (const auto& [gid, frame] : *tiles_) {
        frame->getTexture()->setFilter(filter);
    }
}

void TileLayer::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Rect seen = nodeToWorld.inverted().applyToRect(renderer.getVisibleRect());
    const float height = getContentSize().height;
    // Tiles reach right and up from their cells, so the range grows to the left and downwards.
    // With cells of 32 and an overhang of 16, a view that starts at 70 begins at column 1, since
    // (70 - 16) / 32 is about 1.7.
    const int left = cellAt(seen.left() - overhang_.x, cellSize_.width, info_.columns);
    const int right = cellAt(seen.right(), cellSize_.width, info_.columns);
    const int top = cellAt(height - seen.top(), cellSize_.height, info_.rows);
    const int bottom = cellAt(height - seen.bottom() + overhang_.y, cellSize_.height, info_.rows);

    const Color4 color = getDisplayedColor();
    // Going from the top row down lets a tall tile cover the row above it.
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (const SpriteFrame* frame = getFrameAt(column, row)) {
                // Only the corner comes from the cell; the size is the frame's own, which may be
                // larger.
                const Rect box{getCellRect(column, row).origin, frame->getSize()};
                renderer.drawQuad({frame->getTexture()},
                                  nodeToWorld * placeTile(info_.cells[indexOf(column, row)], box),
                                  {-0.5f, -0.5f, 1, 1}, frame->getLayout().rect, color);
            }
        }
    }
}

} // namespace engine
