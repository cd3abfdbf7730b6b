/*
 * Loads levels and checks what the map answers about its tiles, how bricks crack and break, and
 * which levels and objects are refused. Tiles are 20 points wide and counted from the bottom left,
 * although a test writes its rows from the top down. Most tests use the fixture's load, while
 * those about names and resources write TMX files and call MyMap::create themselves.
 */
#include "WorldTest.h"

#include "match/world/Bird.h"
#include "match/world/Bow.h"
#include "match/world/Item.h"
#include "match/world/LevelObject.h"
#include "match/world/PlatHori.h"
#include "match/world/Star.h"

namespace test {

using namespace engine;
using namespace vorlisk;
using testing::ElementsAre;

using MapTest = WorldTest;

TEST_F(MapTest, CountsRowsFromTheBottomAndIsWalledIn) {
    load({"o%", Floor}, {100, 20});
    // The map is 16 by 24 tiles whatever rows are given, and the rows above them are empty.
    EXPECT_EQ(map->getMapSize(), (Size{320, 480}));
    EXPECT_EQ(map->whatGidIs({1, 1}), gid::Crackable);
    EXPECT_EQ(map->whatGidIs({2, 1}), gid::Empty);
    EXPECT_EQ(map->whatGidIs({2, 1}, 31), gid::Unbreakable);
    EXPECT_EQ(map->whatGoadGidIs({2, 1}), gid::Empty);
    // The two numbers are the first and the last gid to look for, so both the plain and the
    // crackable brick are found.
    EXPECT_EQ(map->getSpriteBrick(1, gid::Crackable).size(), 2u);
    EXPECT_EQ(map->getSpriteAt({1, 1})->getBoundingBox(), (Rect{20, 20, 20, 20}));
    // Beyond each edge one query answers with a wall, so that movement stops there, and the other
    // with an empty tile. Neither may read outside the map.
    for (const TilePos outside : {TilePos{-1, 3}, {Columns, 3}, {3, -1}, {3, Height}}) {
        EXPECT_EQ(map->whatGidIs(outside), gid::Unbreakable);
        EXPECT_EQ(map->whatTileNoBorderIs(outside), gid::Empty);
        EXPECT_EQ(map->getSpriteAt(outside), nullptr);
    }
    // The division cuts towards zero, so -19.9 / 20 gives column 0 and not -1.
    EXPECT_EQ(MyMap::tilePosFromLocation({-19.9f, 20}), (TilePos{0, 1}));
    // The half tile is added away from zero: column -1 gives -20 - 10 = -30, and row 2 gives 40 +
    // 10 = 50.
    EXPECT_EQ(MyMap::LocationFromTilePos({-1, 2}), (Vec2{-30, 50}));
    // Converting such floats to int directly is undefined in C++, so they have to end up as some
    // tile outside the map.
    EXPECT_FALSE(map->contains(MyMap::tilePosFromLocation({NAN, 1e30f})));
}

TEST_F(MapTest, LoadsOnlyPlainNamesWithABrickLayer) {
    writeLevel({Floor});
    for (const char* name : {"", "../map/tutorial", "./tutorial", "/etc/passwd"}) {
        EXPECT_EQ(MyMap::create(name), nullptr) << name;
    }
    // A well-formed map, but without any layer, so there are no bricks to load.
    folder.write("map/bare.tmx", R"(<map orientation="orthogonal" width="2" height="2"
                                         tilewidth="40" tileheight="40"/>)");
    EXPECT_EQ(MyMap::create("bare"), nullptr);
    EXPECT_EQ(MyMap::create("absent"), nullptr);
    EXPECT_THAT(log.takeErrors(), testing::Contains(testing::HasSubstr("absent.tmx")));
}

TEST_F(MapTest, FitsTilesAndObjectsToTheResourceSet) {
    folder.write("map/tutorial.tmx",
                 TestLevel().addPath("Objects", {{20, 480}, {25, 475}}).toTmx());
    map = MyMap::create("tutorial");
    const LevelObject object(map->getObjectGroup("Objects")->objects.at(0), *map);
    EXPECT_THAT(object.getPath(), ElementsAre(Vec2{20, 480}, Vec2{25, 475}));

    stage().setContentScale(1);
    folder.write("map/lava.tmx", folder.read("map/tutorial.tmx"));
    MapInfo info{
        .file = "", .tileSize = {40, 40}, .tilesets = {}, .layers = {}, .objectGroups = {}};
    for (const char* image : {"map/x/tiles.png", "map/set1.png", "map/goal_tileset_map.png"}) {
        info.tilesets.push_back({"", 1, image, {40, 40}, 4, 2});
    }
    MyMap::create("lava")->editInfo(info);
    // At a content scale of 1 the lengths from the file are halved: the tile from 40 to 20, and
    // the tileset's 4 and 2 to 2 and 1.
    EXPECT_EQ(info.tileSize, (Size{20, 20}));
    EXPECT_THAT(info.tilesets[0], testing::FieldsAre("", 1, "lava_tiles.png", Size{20, 20}, 2, 1));
    // The folder is dropped and the level's name put in front. Of set1 nothing remains but that
    // prefix, while the goal's picture below keeps its name.
    EXPECT_EQ(info.tilesets[1].image, "lava_.png");
    EXPECT_EQ(info.tilesets[2].image, "goal_tileset_map.png");
}

TEST_F(MapTest, AReportedChangeIsNotQueuedAndNeverBringsABrickBack) {
    load({"o%%", Floor}, {100, 20});
    const std::size_t layers = map->getChildren().size();
    map->breakTheBrick({1, 1}, true);
    map->breakTheBrick({1, 1}, true);
    map->breakTheBrick({99, -4}, true);
    // Only the first call broke a brick and added a child for it. The second found the tile empty,
    // and the third lies outside the map.
    EXPECT_EQ(map->getChildren().size(), layers + 1);

    // In turn a plain brick, the one already broken, a crackable one and a column outside the map.
    // Only the third may change.
    for (const int column : {0, 1, 2, -7}) {
        map->crackTheBrick({column, 1});
    }
    EXPECT_EQ(map->whatGidIs({0, 1}), 1);
    EXPECT_EQ(map->whatGidIs({1, 1}), gid::Empty);
    EXPECT_EQ(map->whatGidIs({2, 1}), gid::Cracked);
    // Changes that came as reports must not appear in these queues, which hold the changes made
    // here.
    EXPECT_FALSE(map->popBrokenTile() || map->popCrackedTile());
    stepSeconds(0.6f);
    EXPECT_EQ(map->getChildren().size(), layers);
}

TEST_F(MapTest, AnUnusableObjectGivesOneAssertionLineAndNothing) {
    load({Floor}, {100, 20});
    // The lambdas return different types, and std::function converts each result to MySprite*, so
    // one loop can test them all.
    const std::function<MySprite*()> attempts[] = {
        [&] {
            return Enemy::create({{"name", "horg"}}, map, rivals);
        },
        [&] { return Star::create({}, map, rivals); },
        [&] {
            // One point narrower than a tile, while the next attempt is far wider than any map.
            return PlatHori::create(box({0, 100, 19, 20}), map, rivals);
        },
        [&] {
            return PlatHori::create(box({0, 100, 1e12f, 20}), map, rivals);
        },
        [&] {
            return Bird::create(path({{0, 100}, {50, 100}}), map, rivals);
        },
        [&] {
            return Bow::create(path({{0, 100}}), map);
        },
        [&] {
            // Inside the map this area covers only row 0, which is all floor, so no empty tile can
            // be found.
            return Item::create(ItemType::Coin, {-9, -9}, {1'000'000, 0}, map, rivals);
        },
    };
    for (const auto& attempt : attempts) {
        EXPECT_EQ(attempt(), nullptr);
        // Taking the errors also empties the log, so each attempt has to account for exactly one
        // line of its own.
        EXPECT_THAT(log.takeErrors(), ElementsAre(testing::HasSubstr(" function:")));
    }
}

} // namespace test
