/*
 * Checks tile maps from their XML to the screen: decoding of cells, drawing, editing, objects and
 * error reports. The helpers assemble a map from strings: csv() and packed() wrap cells into a
 * layer through layer(), and write() puts the result behind a map header and a first tileset.
 * Tests then either read the file into plain info with readTmx() or build nodes with
 * TileMap::create(). Files measure in pixels and nodes in points, two pixels to the point, so
 * sizes are halved on the way.
 */
#include "engine/tilemap/TileMap.h"

#include "../render/DrawingTest.h"
#include "engine/core/Format.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TmxReader.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

constexpr const char* Orthogonal = R"(orientation="orthogonal" tilewidth="20" tileheight="20")";
// Continues the tag that write() opens, and closes it.
constexpr const char* Tileset = R"(tilewidth="20" tileheight="20" spacing="10" margin="10">
    <image source="tiles.png"/></tileset>)";

std::string layer(const std::string& attributes, const std::string& data, int rows = 2) {
    // The line breaks and blanks around the data are deliberate: readers have to skip them in
    // every encoding.
    return format(R"(<layer name="Map" width="3" height="%d"><data %s>%s</data></layer>)", rows,
                  attributes, "\n  " + data + "\n");
}

std::string csv(const std::string& cells, int rows = 2) {
    return layer(R"(encoding="csv")", cells, rows);
}

std::string packed(const std::string& compression, const std::string& data) {
    return layer(R"(encoding="base64" compression=")" + compression + '"', data);
}

class TileMapTest : public DrawingTest {
protected:
    TileMapTest() {
        // Ten pixels to a letter, so margin and spacing are one letter wide and a tile is two by
        // two. Tiles 1 to 3 are plain red, green and blue. Tile 4 has a different colour in each
        // corner, which makes any mirroring visible.
        writePicture("map/tiles.png",
                     {".......", ".rr.gg.", ".rr.gg.", ".......", ".bb.rg.", ".bb.bw.", "......."},
                     10);
    }

    /// The content begins on line 4.
    std::string write(const std::string& content, const std::string& attributes = Orthogonal) {
        folder.write("map/level.tmx",
                     format("<map width='3' height='2' %s>\n<tileset firstgid='1' %s\n%s</map>",
                            attributes, Tileset, content));
        return "map/level.tmx";
    }
};

TEST_F(TileMapTest, ReadsEveryEncodingAlike) {
    // 2147483652 is 2^31 + 4: the top bit marks a horizontal flip and the rest is tile 4.
    for (const std::string& content :
         {csv("1,0,2,\n0,3,2147483652"), packed("", "AQAAAAAAAAACAAAAAAAAAAMAAAAEAACA"),
          packed("zlib", "eJxjZIAAJijNDMQsDAwNAAD4AIs="),
          packed("gzip", "H4sIAAAAAAACA2NkgAAmKM0MxCwMDA0A8JkRSRgAAAA=")}) {
        const auto info = readTmx(write(content));
        ASSERT_TRUE(info) << content;
        EXPECT_THAT(info->layers.at(0).cells,
                    ElementsAre(1, 0, 2, 0, 3, 4 | cell::FlippedHorizontally));
    }
}

TEST_F(TileMapTest, DrawsItsTilesAndTheirChanges) {
    // The picture is named relative to the tileset's own folder, not to that of the map.
    folder.write("map/sets/more.tsx", "<tileset tilewidth='20' tileheight='20'>"
                                      "<image source='more.png'/></tileset>");
    writePicture("map/sets/more.png", {"w"});
    auto* map = add(TileMap::create(
        write("<tileset firstgid='5' source='sets/more.tsx'/>" + csv("1,0,2,0,3,5"))));
    // Three by two tiles of 20 pixels are 60 by 40 pixels, or 30 by 20 points.
    EXPECT_EQ(map->getContentSize(), (Size{30, 20}));
    EXPECT_THAT(drawBlocks(3, 2), ElementsAre("r.g", ".bw"));

    TileLayer* tiles = map->getLayer("Map");
    tiles->removeTileAt(0, 0);
    tiles->setGidAt(0, 1, 2);
    // Column 3 lies outside a map three tiles wide. The call must do nothing, and in particular
    // not spill into the next row.
    tiles->setGidAt(3, 0, 1);
    EXPECT_THAT(drawBlocks(3, 2), ElementsAre("..g", "gbw"));
    EXPECT_EQ(tiles->getGidAt(1, 1), 3u);
    EXPECT_EQ(tiles->getGidAt(-1, 1), 0u);
    EXPECT_FALSE(tiles->getFrameAt(0, 0));
    EXPECT_FALSE(map->getLayer("Other"));
}

TEST_F(TileMapTest, MirrorsTilesAsTheirCellsSay) {
    auto* map = add(
        TileMap::create(write(csv(format("%u,%u,%u", 4 | cell::FlippedHorizontally,
                                         4 | cell::FlippedVertically, 4 | cell::FlippedDiagonally),
                                  1))));
    // Blocks of 5 points show the four corners of a tile. Tile 4 reads "rg" over "bw"; flipped
    // horizontally it is "gr" over "wb", vertically "bw" over "rg", and diagonally, with rows and
    // columns swapped, "rb" over "gw".
    EXPECT_THAT(drawBlocks(6, 2, 5), ElementsAre("grbwrb", "wbrggw"));
    // The flip bits are stripped from the answer.
    EXPECT_EQ(map->getLayer("Map")->getGidAt(0, 0), 4u);
}

TEST_F(TileMapTest, ALayerDrawsOnlyWhatIsOnScreenInOneCall) {
    std::string cells = "1,2,3";
    for (int row = 1; row < 1000; ++row) {
        cells += ",1,2,3";
    }
    // Tiles are 10 points wide, so the first column ends at x = -1, off screen, and two remain.
    // The rows are shifted by half a tile, so the screen's 480 points touch 49 of them, the outer
    // two only in part.
    add(TileMap::create(write(csv(cells, 1000))))->setPosition({-11, -5005});
    drawFrame();
    EXPECT_EQ(renderer().getStatistics().drawCalls, 1);
    EXPECT_EQ(renderer().getStatistics().quads, 2 * 49);
    EXPECT_THAT(pixelAt({4, 0}), IsColor(Green));
    EXPECT_THAT(pixelAt({14, 479}), IsColor(Blue));
}

TEST_F(TileMapTest, ALevelCanBeAdjustedBeforeItIsBuilt) {
    writePicture("large.png", {"wr"}, 40);
    auto info = readTmx(write(csv("0,0,0,2,1,0")));
    EXPECT_EQ(info->tilesets[0].image, "map/tiles.png");
    // Both the grid and the tileset grow to 40 pixels, or 20 points. The new picture has white as
    // tile 1 and red as tile 2.
    info->tileSize = {40, 40};
    info->tilesets[0] = {"large", 1, "large.png", {40, 40}};
    ASSERT_TRUE(add(make<TileMap>())->initWithInfo(*info));
    // One row of blocks covers the bottom row of the map only, whose cells are 2, 1 and 0.
    EXPECT_THAT(drawBlocks(3, 1, 20), ElementsAre("rw."));
}

TEST_F(TileMapTest, ObjectsAreInPointsFromTheBottomAndTheirPointsInPixels) {
    const auto* map = TileMap::create(write(R"(<objectgroup name="Things">
        <object name="box" type="60" x="10" y="4" width="20" height="6">
            <properties><property name="speed" type="float" value="1.5"/></properties>
        </object>
        <object class="2" x="40" y="0"><polyline points="0,0 10,-2.5"/></object>
        <object gid="1" y="30" height="20"><polygon points="0,0 4,0 4,4"/></object>
        </objectgroup>)"));
    EXPECT_FALSE(map->getObjectGroup("Others"));
    const auto& objects = map->getObjectGroup("Things")->objects;
    ASSERT_EQ(objects.size(), 3u);
    // The map is 40 pixels high. The box's lower edge is at 4 + 6 = 10 from the top, so y is (40 -
    // 10) / 2 = 15. An object with a gid is placed by its lower edge already, so its height is not
    // taken off: (40 - 30) / 2 = 5. "class" is read as "type".
    const std::tuple<int, const char*, float> expected[] = {
        {0, "x", 5},        {0, "y", 15},   {0, "width", 10}, {0, "height", 3}, {0, "type", 60},
        {0, "speed", 1.5f}, {1, "type", 2}, {1, "y", 20},     {2, "y", 5}};
    for (const auto& [index, key, value] : expected) {
        EXPECT_EQ(valueAt(objects[index], key).asFloat(), value) << index << key;
    }
    const ValueMap& point = valueAt(objects[1], "polylinePoints").asList().at(1).asMap();
    EXPECT_EQ(valueAt(point, "x").asFloat(), 10);
    // Unlike the object's own position, points are neither halved nor turned upside down.
    EXPECT_EQ(valueAt(point, "y").asFloat(), -2.5f);
    EXPECT_EQ(valueAt(objects[2], "points").asList().size(), 3u);
}

TEST_F(TileMapTest, AMalformedMapIsOneErrorWithItsFileAndLine) {
    const auto expectRefused = [&](const std::string& file, const std::string& place) {
        EXPECT_FALSE(TileMap::create(file));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(place))) << folder.read(file);
    };
    // Among these are a cell too few and one too many, a polyline point with one coordinate, and a
    // height whose cell count of six thousand million does not fit 32 bits and must be refused
    // before memory is claimed for it.
    for (const std::string& content : std::vector<std::string>{
             csv("1,0,2,0,3"), csv("1,0,2,0,3,4,1"), csv("1,0,2,x,3,4"), csv("1", 2'000'000'000),
             packed("", "!"), packed("zlib", "eJxjZIAAJijNDMQAAEwABw=="),
             packed("zlib", "eJxjZIAAJijNDMQsDAwNjDjEAQ7gARU="),
             packed("zstd", "eJxjZIAAJijNDMQsDAwNAAD4AIs="), "<layer>", "<group/>",
             "<tileset firstgid='5' tilewidth='0' tileheight='20'><image source='a'/></tileset>",
             "<objectgroup><object><polyline points='0,0 1'/></object></objectgroup>"}) {
        expectRefused(write(content), "map/level.tmx:4:");
    }
    expectRefused(write("", "orientation='isometric'"), "map/level.tmx:1: the orientation");
    expectRefused(write("<tileset firstgid='5' source='lost.tsx'/>"), "map/lost.tsx");
    expectRefused("map/lost.tmx", "map/lost.tmx");
    // Done last, because the maps above name this picture too.
    folder.write("map/tiles.png", "");
    expectRefused(write(""), "map/tiles.png");
}

} // namespace
} // namespace test
