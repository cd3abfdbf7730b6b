/*
 * Checks the art of the levels in each resource set: sprite sizes, backgrounds and tilesets. Sizes
 * are given in points, so one table serves all three scales. The exception is the map editor's
 * copies of the tilesets, whose size in pixels has to stay the same in every set.
 */
#include "ResourceSetTest.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace test {
namespace {

using namespace engine;

// These names are parts of file names: "rock" leads to rock_platform.png, rock_tiles.png and
// map/rock/tiles.png.
const std::string Themes[] = {"rock", "building", "jungle", "lava", "cave"};

using WorldArt = ResourceSetTest;

INSTANTIATE_TEST_SUITE_P(, WorldArt, testing::ValuesIn(ResourceSets),
                         testing::PrintToStringParamName());

TEST_P(WorldArt, FramesHaveTheSizesThatTheCollisionRulesAssume) {
    // The table grows to 25 entries below: the ten here, a platform for each of five themes, and
    // ten coins. A spike of 18 points has 18 pixels in the small set and 72 in the large one.
    std::map<std::string, Size> sizes = {{"spike.png", {18, 18}},   {"ball.png", {14, 14}},
                                         {"dart.png", {24, 9}},     {"darrow.png", {34, 9}},
                                         {"suriken.png", {16, 16}}, {"bird_1.png", {30, 20}},
                                         {"bird_2.png", {30, 20}},  {"bird_3.png", {30, 20}},
                                         {"bonus.png", {20, 20}},   {"chest.png", {20, 20}}};
    for (const auto& theme : Themes) {
        sizes[theme + "_platform.png"] = {20, 20};
    }
    for (int number = 1; number <= 10; ++number) {
        sizes[format("coin_%d.png", number)] = {18, 18};
    }

    spriteFrames().addSheet("play_packer.plist");
    spriteFrames().addSheet("anim_coin.plist");
    for (const auto& [name, size] : sizes) {
        const auto* frame = spriteFrames().get(name);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->getSize(), size) << name;
    }
    // For these only the presence counts, not the size.
    for (const char* name : {"star.png", "shield.png", "choose_char_arrow.png",
                             "auto_text_arrow.png", "auto_text_bg.png"}) {
        EXPECT_TRUE(spriteFrames().get(name));
    }
}

TEST_P(WorldArt, EveryBackgroundHasItsDecoration) {
    // Background and decoration go together by number, while the one cloud picture has none.
    for (int number = 1; number <= 5; ++number) {
        EXPECT_TRUE(textures().load(format("bg_play_%d.png", number)));
        EXPECT_TRUE(textures().load(format("decor_play_%d.png", number)));
    }
    EXPECT_TRUE(textures().load("play_cloud.png"));
}

TEST_P(WorldArt, TilesetsAreSolidAndTheEditorsCopiesAlwaysHaveFortyPixelTiles) {
    const auto expectTileset = [](const std::string& name, const std::string& copy, float rows) {
        // Four cells of 22 points in a row. A theme has one row and so 88 by 22, the goal has four
        // and so 88 by 88.
        const Size size(4 * 22, rows * 22);
        const auto* texture = textures().load(name);
        const auto* editors = textures().load("map/" + copy);
        ASSERT_TRUE(texture && editors);
        EXPECT_EQ(texture->getContentSize(), size) << name;
        // Multiplying by the scale turns the copy's points back into pixels. A theme's copy has
        // 176 by 44 of them in every set: the large set reports 44 by 11 points, times 4.
        EXPECT_EQ(editors->getContentSize() * GetParam().scale, size * 2) << copy;
    };
    expectTileset("goal_tileset_map.png", "goal_tileset_map.png", 4);
    for (const auto& theme : Themes) {
        // A failed assertion only leaves the lambda. This passes the failure on, since the next
        // check would otherwise use a texture that may be null.
        ASSERT_NO_FATAL_FAILURE(expectTileset(theme + "_tiles.png", theme + "/tiles.png", 1));
        // A clear pixel in a margin would let the background show between two tiles.
        EXPECT_TRUE(textures().load(theme + "_tiles.png")->isOpaque()) << theme;
    }
}

} // namespace
} // namespace test
