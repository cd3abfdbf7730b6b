/*
 * Checks the five maps both as data and in play. Some tests read a map directly and examine its
 * tiles, its guidance and its object groups. Others begin a real match through LevelsTest and step
 * it while the bot climbs, to measure its time or to take pictures. The tests of EachLevelTest run
 * once for each name, and the last test gathers what all the maps contain together.
 */
#include "common/Stats.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "match/world/LevelObject.h"
#include "match/world/Robot.h"
#include "match/world/SpikeSource.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFRoomManager.h"
#include "support/game/MatchTest.h"

#include <numeric>

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;

const std::array<std::string, 5> LevelNames{"rock", "building", "jungle", "lava", "cave"};

// A group that the map lacks gives an empty list: loops over it check nothing, while at(0) throws.
std::vector<LevelObject> objectsOf(const MyMap& map, std::string_view groupName) {
    std::vector<LevelObject> objects;
    if (const ObjectGroup* group = map.getObjectGroup(groupName)) {
        for (const ValueMap& properties : group->objects) {
            objects.emplace_back(properties, map);
        }
    }
    return objects;
}

class LevelsTest : public MatchTest {
protected:
    void beginBotMatch(const std::string& level) {
        // A test may begin several matches in a row. The old scene goes first, then the room is
        // left, and the bridge is pumped so that the departure is handled before the next match
        // begins.
        if (PlayScreen::getCurrentInstance()) {
            stage().replaceScene(Scene::create());
            sf::Bridge::getInstance().getRoomManager()->leaveRoom();
            pumpBridge();
        }
        beginMatch({.mapName = level});
    }

    /// The seconds that the bot takes to the star, unless the time runs out. The run's number
    /// chooses the speed and the side, and is the seed.
    std::optional<float> timeTheBot(const std::string& level, int run) {
        beginBotMatch(level);
        // Seeded after the match has begun, so that random numbers drawn during the start cannot
        // shift those of the run.
        randomEngine().seed(run);
        PlayerSkills skills = rival().getSkills();
        // Speeds go from 1 to 5 and the side changes with odd numbers. Runs 0 and 5 share speed 1
        // but start on different sides, so ten runs cover each speed from both sides.
        skills.runSpeed = getSpeedSkill(1 + run % 5);
        rival().setSkills(skills);
        if (run % 2 == 1) {
            // Saved first, because placing the player at the bot's position overwrites it.
            const Vec2 mine = me().getPosition();
            me().placeAt(rival().getPosition());
            rival().placeAt(mine);
        }

        // Little in a climb is left to chance, so the bot also dawdles for a while, as it does at a
        // gift box. Each run then meets the hazards at other moments.
        rival().setState(ObjectState::AtGift);
        step(randomInt(0, 240));
        rival().setState(ObjectState::Active);

        float seconds = 0;
        // The loop ends as soon as the bot is no longer active, whether it reached the goal or
        // not. The time spent dawdling is not counted.
        for (; rival().getState() == ObjectState::Active; seconds += StepSeconds) {
            step();
        }
        return rival().getState() == ObjectState::AtGoal ? std::optional(seconds) : std::nullopt;
    }
};

class EachLevelTest : public LevelsTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, EachLevelTest, testing::ValuesIn(LevelNames),
                         [](const auto& info) { return info.param; });

TEST_P(EachLevelTest, TheBotClimbsItAtEverySpeedFromBothSides) {
    std::vector<float> times;
    for (int run = 0; run < 10; ++run) {
        if (const auto seconds = timeTheBot(GetParam(), run)) {
            times.push_back(*seconds);
        }
    }
    // One run in ten may fail. Stopping here also keeps the mean from being divided by zero.
    ASSERT_GE(times.size(), 9u);
    const float mean = std::reduce(times.begin(), times.end()) / times.size();
    EXPECT_GE(mean, 30);
    EXPECT_LE(mean, 60);
}

TEST_P(EachLevelTest, GuidesTheBotWhereverItCanStand) {
    const MyMap* map = MyMap::create(GetParam());
    for (int row = 0; row < map->getRows(); ++row) {
        for (int column = 0; column < map->getColumns(); ++column) {
            // The bot can stand in an empty cell with something other than an empty one below.
            // Rows count upwards, so row - 1 is the one underneath, and for row 0 it lies outside
            // the map.
            const bool canStand = map->whatGidIs({column, row}) == gid::Empty &&
                                  map->whatGidIs({column, row - 1}) != gid::Empty;
            // Reads as an implication: cells where nobody can stand pass, the others need a
            // guidance tile with a number above the offset.
            EXPECT_TRUE(!canStand || map->whatGoadGidIs({column, row}) > Robot::GuidanceGidOffset)
                << "column " << column << ", row " << row << " from the bottom";
        }
    }
}

TEST_P(EachLevelTest, IsTheSameForBothPlayers) {
    const MyMap* map = MyMap::create(GetParam());
    // The mirrored column below is 15 - column, which pairs 0 with 15 and 7 with 8, and so holds
    // for this width only.
    ASSERT_EQ(map->getColumns(), 16);

    const auto starts = objectsOf(*map, "Player");
    const Vec2 left = starts.at(0).getRect().center();
    EXPECT_EQ(starts.at(1).getRect().center(), Vec2(map->getMapSize().width - left.x, left.y));
    // Only the first 30 rows have to mirror each other; above them the sides may differ.
    constexpr int OpeningRows = 30;
    for (int row = 0; row < OpeningRows; ++row) {
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(map->whatGidIs({column, row}), map->whatGidIs({15 - column, row})) << row;
        }
    }

    // In a larger area, each client would put the pickup on a tile of its own choice.
    for (const char* group : {"Gold", "Bonus"}) {
        for (const LevelObject& pickup : objectsOf(*map, group)) {
            const TilePos tile = MyMap::tilePosFromLocation(pickup.getRect().center());
            EXPECT_EQ(pickup.getRect(), MyMap::rectFromTilePos(tile));
        }
    }
}

TEST_P(EachLevelTest, StartsItsPlatformsInTheOpen) {
    const MyMap* map = MyMap::create(GetParam());
    for (const LevelObject& platform : objectsOf(*map, "PlatHor")) {
        const Rect rect = platform.getRect();
        // Takes one point per tile width at the platform's middle height. Starting one unit inside
        // keeps a platform that begins on a tile border from being counted in the tile before it.
        for (float x = rect.left() + 1; x < rect.right(); x += MyMap::TileSize) {
            const TilePos tile = MyMap::tilePosFromLocation({x, rect.center().y});
            EXPECT_EQ(map->whatTileNoBorderIs(tile), gid::Empty) << "row " << tile.y;
        }
    }
}

TEST_P(EachLevelTest, IsPicturedInPlay) {
    beginBotMatch(GetParam());
    const float summit = objectsOf(*screen().getMap(), "Star").at(0).getRect().bottom();
    // The local player is placed right at the bot again and again below, so the bot's link to the
    // other player is cut first.
    rival().setOther(nullptr);
    // The shares rise, so a single climb serves all three pictures. The first pair is written out
    // to fix the type for the other two.
    for (const auto& [part, share] : {std::pair("foot", 0.05f), {"middle", 0.5f}, {"top", 0.97f}}) {
        while (rival().getPosition().y < summit * share) {
            // Without this check the loop would never end if the bot stopped climbing before the
            // next height.
            ASSERT_EQ(rival().getState(), ObjectState::Active);
            // The camera follows the local player, who is kept a ledge or so behind the bot.
            if (rival().isOnGround() && rival().getPosition().y > me().getPosition().y + 60) {
                me().placeAt(rival().getPosition());
            }
            step();
        }
        saveScreenshot("level_" + GetParam() + "_" + part);
    }
}

TEST_F(LevelsTest, TogetherTheyUseEverythingThatALevelCanHold) {
    std::set<std::string> used;
    for (const std::string& level : LevelNames) {
        beginBotMatch(level);
        for (const std::string group : {"PlatHor", "Bonus", "Gold", "Enemy", "Bow", "Star", "Bird",
                                        "FallingStone", "Cloud"}) {
            for (const LevelObject& object : objectsOf(*screen().getMap(), group)) {
                // Inserts two entries, the bare group and the group with the type, so the list
                // below can ask for either.
                used.insert({group, group + " " + object.getType()});
            }
        }
        // Whether a source belongs to a platform is asked of the objects in play, not of the map's
        // groups.
        for (MySprite* object : screen().getObjects()) {
            if (dynamic_cast<SpikeSource*>(object) && object->getPlatform()) {
                used.insert("FallingStone on a platform");
            }
        }
    }
    // Additional entries are allowed. A missing one means that none of the five maps uses that
    // feature.
    EXPECT_THAT(used, testing::IsSupersetOf({"PlatHor slow", "PlatHor fast", "Bonus", "Gold",
                                             "Enemy dart", "Enemy ball", "Bow", "Star", "Bird",
                                             "FallingStone on a platform", "Cloud"}));
}

} // namespace
} // namespace test
