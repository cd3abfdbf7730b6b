#pragma once

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace test {

inline constexpr engine::Color3 Red{255, 0, 0};
inline constexpr engine::Color3 Green{0, 255, 0};
inline constexpr engine::Color3 Blue{0, 0, 255};

/// The engine at content scale 2, where a picture's pixel is a pixel of the view.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { engine::stage().setContentScale(2); }

    /// Saves a picture of square blocks: r, g, b and w are colours, and anything else is clear.
    void writePicture(const std::string& file, const std::vector<std::string>& rows,
                      int blockPixels = 20) const {
        const std::map<char, engine::Color4> palette{
            {'r', Red}, {'g', Green}, {'b', Blue}, {'w', engine::White}};
        engine::Image image(rows[0].size() * blockPixels, rows.size() * blockPixels);
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                const auto color = palette.find(rows[y / blockPixels][x / blockPixels]);
                image.at(x, y) = color != palette.end() ? color->second : engine::Color4();
            }
        }
        image.savePng(folder.getPath() / file);
    }

    void writePropertyList(const std::string& file, const std::string& entries) const {
        folder.write(file, "<plist><dict>" + entries + "</dict></plist>");
    }

    /// Adds a node to the scene with its bottom left corner at a point.
    template <class T>
    T* addAt(T* node, engine::Vec2 corner) {
        node->setAnchorPoint(engine::anchor::BottomLeft);
        node->setPosition(corner);
        return add(node);
    }

    /// Draws, and reads blocks back in the letters of `writePicture`: '.' is black, '?' unknown.
    static std::vector<std::string> drawBlocks(int columns, int rows, float blockPoints = 10) {
        drawFrame();
        std::vector<std::string> picture(rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const engine::Vec2 block{column + 0.5f, rows - row - 0.5f};
                picture[row] += letterOf(pixelAt(block * blockPoints).rgb());
            }
        }
        return picture;
    }

private:
    static char letterOf(engine::Color3 color) {
        const std::array known{Red, Green, Blue, engine::White, engine::Black};
        return "rgbw.?"[std::ranges::find(known, color) - known.begin()];
    }
};

} // namespace test
