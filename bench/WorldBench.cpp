#include "common/CharacterManager.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "match/world/Bird.h"
#include "match/world/PlatHori.h"
#include "support/game/GameTest.h"
#include "support/game/TestLevel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using namespace vorlisk;

/// The game after its start-up, which a process goes through only once.
class StartedGame : public test::GameTest {
public:
    StartedGame() { spriteFrames().addSheet("play_packer.plist"); }

    void useLevel(const test::TestLevel& level) { folder.write("map/tutorial.tmx", level.toTmx()); }

private:
    void TestBody() override {}
};

/// A level in which two players, two creatures, a bird and a platform go about their business.
class BusyWorld {
public:
    BusyWorld() {
        stage().replaceScene(scene_);
        MyMap* map = add(MyMap::create("tutorial"));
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
        if (Robot* bot = rivals_.getBot(); !bot->isRunningScript()) {
            bot->DoMove(mctsMove::Jump);
        }
        for (Player* player : rivals_.players) {
            player->onUpdate(StepSeconds);
        }
        for (MySprite* object : objects_) {
            object->onUpdate(StepSeconds);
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

void tickWorldOfRows(benchmark::State& state) {
    static StartedGame game;
    game.useLevel(test::TestLevel(static_cast<int>(state.range(0))));
    BusyWorld world;
    for (auto _ : state) {
        world.tick();
    }
    stage().clear();
}
BENCHMARK(tickWorldOfRows)->Arg(30)->Arg(1000);

} // namespace
