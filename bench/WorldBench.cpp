/*
 * Measures whether a tick of the game world costs more when the level is much higher. LevelHeight
 * writes a map of the wanted height, builds a BusyWorld on it and times a run of ticks, for a low
 * and a high level in turn. The ratio of the two medians is held against a target, while the
 * absolute time is only reported.
 */
#include "Figures.h"
#include "Scenario.h"
#include "common/CharacterManager.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "match/world/Bird.h"
#include "match/world/PlatHori.h"
#include "support/game/GameTest.h"
#include "support/game/TestLevel.h"

namespace bench {
namespace {

using namespace engine;
using namespace vorlisk;

/// A level in which two players, two creatures, a bird and a platform go about their business.
class BusyWorld {
public:
    BusyWorld() {
        stage().replaceScene(scene_);
        MyMap* map = add(MyMap::create("tutorial"));
        // The players are filled in before the creatures, the bird and the platform are created,
        // since each of those is handed rivals_.
        rivals_.players = {add(Player::create("Peter", {160, 150}, map)),
                           add(Robot::create("Peter", {300, 20}, map))};
        for (Player* player : rivals_.players) {
            player->setSkills(
                PlayerSkills::of(CharacterManager::getInstance().findCharacter("Peter")));
        }
        objects_ = {
            add(Enemy::create("horg", {40, 20}, {120, 20}, map, rivals_)),
            add(Enemy::create("husky", {100, 20}, {200, 20}, map, rivals_)),
            add(Bird::create({{0, 300}, {160, 400}, {320, 300}}, map, rivals_, false)),
            add(PlatHori::create({{"x", 120}, {"y", 120}, {"width", 80}}, map, rivals_)),
        };
    }

    void tick() {
        // The robot is told to jump whenever it has no script running, so it never stands idle for
        // long.
        if (Robot* bot = rivals_.getBot(); !bot->isRunningScript()) {
            bot->DoMove(mctsMove::Jump);
        }
        for (Player* player : rivals_.players) {
            player->onUpdate(StepSeconds);
        }
        for (MySprite* object : objects_) {
            object->onUpdate(StepSeconds);
            // Each object gets its own action and position back as the server's information, so
            // this path is exercised without a server.
            object->updateServerInfo(object->getReportedAction(), object->getSyncPosition());
        }
        stage().step();
    }

private:
    template <class T>
    T* add(T* node) {
        scene_->addChild(node);
        return node;
    }

    Scene* scene_ = Scene::create();
    Rivals rivals_;
    std::vector<MySprite*> objects_;
};

/// The same world at the foot of a low level and of a very high one.
class LevelHeight : public test::GameTest {
public:
    void TestBody() override {
        spriteFrames().addSheet("play_packer.plist");
        std::vector<Milliseconds> low;
        std::vector<Milliseconds> high;
        for (int turn = 0; turn < (isBrief() ? 1 : Turns); ++turn) {
            // Low and high take turns, so a machine that slows down during the run affects both
            // medians alike.
            low.push_back(measureTick(30));
            high.push_back(measureTick(1000));
        }
        report("a tick of the world alone, 30 rows high", Microseconds(getMedian(low)).count(),
               "us");
        // With 50 us low and 54 us high the ratio is 1.08, which meets the target of 1.1.
        report("1,000 rows high, against that", getMedian(high) / getMedian(low), "times",
               atMost(1.1));
    }

private:
    static constexpr int Turns = 31;
    static constexpr int Ticks = 1000;

    Milliseconds measureTick(int rows) {
        // The map must be written before BusyWorld is constructed, because its constructor loads
        // "tutorial". Both heights use the same file name.
        folder.write("map/tutorial.tmx", test::TestLevel(rows).toTmx());
        BusyWorld world;
        // The first tick also frees the world before this one.
        world.tick();
        const Milliseconds total = measure([&] {
            for (int tick = 0; tick < Ticks; ++tick) {
                world.tick();
            }
        });
        // One sample is the mean of 1,000 ticks: 40 ms in total gives 0.04 ms a tick.
        return total / Ticks;
    }
};

const auto* const LevelHeightBenchmark = registerScenario<LevelHeight>("LevelHeight");

} // namespace
} // namespace bench
