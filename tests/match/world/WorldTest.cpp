/*
 * Builds small match levels from text rows and plays them with two players, step by step. load()
 * writes the level to disk, reads it back as a map, creates the players and schedules tick(),
 * which then advances players, objects and projectiles in that order. The throw, shoot and fall
 * overrides all go through addProjectile(), so their results are ticked from one list. They and
 * spawn() use the nodes and the map that load() creates, so a test has to call load() first.
 */
#include "WorldTest.h"

#include "common/CharacterManager.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "match/world/Bow.h"
#include "match/world/Spike.h"
#include "match/world/SpikeSource.h"

namespace test {

using namespace engine;
using namespace vorlisk;

namespace {

// None stands for the way the thrower is moving; any other direction is taken as given.
NMDirect headingOf(const MyActor& thrower, NMDirect direct) {
    return direct == NMDirect::None ? thrower.getMoveDirect() : direct;
}

} // namespace

WorldTest::WorldTest() {
    spriteFrames().addSheet("play_packer.plist");
    spriteFrames().addSheet("anim_coin.plist");
}

void WorldTest::writeLevel(const Rows& rows, const Guidance& guidance) {
    TestLevel level(Height);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // Rows are listed from the top while y counts from the bottom: with three rows, y = 0
        // reads rows[2].
        std::string row = rows[rows.size() - 1 - y];
        // Pads a short row and also cuts a long one, so that row[x] stays in range.
        row.resize(Columns, '.');
        for (int x = 0; x < Columns; ++x) {
            // The position in the string is the tile number: '.' gives 0, 'o' 1, '#' 2 and '%' 3.
            // Another character would give npos, which is no tile.
            level.setTile(x, y, std::string_view(".o#%").find(row[x]));
        }
    }
    for (const auto& [tile, gid] : guidance) {
        level.setGuidance(tile.first, tile.second, gid);
    }
    folder.write("map/tutorial.tmx", level.toTmx());
}

void WorldTest::load(const Rows& rows, Vec2 mine, Vec2 theirs, Opponent opponent,
                     const Guidance& guidance) {
    // A test may load more than once. The old world leaves the scene and both lists are emptied,
    // or tick() would go on updating objects of the previous level.
    if (world) {
        world->removeFromParent();
    }
    objects.clear();
    projectiles.clear();
    writeLevel(rows, guidance);

    world = add(Node::create());
    world->addChild(map = MyMap::create("tutorial"));
    world->addChild(platforms = Node::create());
    map->setHost(this);

    me = Player::create("Peter", mine, map);
    // For a remote opponent this stays null, and tick() chooses the opponent's update method by
    // it.
    bot = opponent == Opponent::Bot ? Robot::create("Peter", theirs, map) : nullptr;
    other = bot ? bot : Player::create("Peter", theirs, map);
    rivals = {{me, other}, 0};
    for (Player* player : rivals.players) {
        player->setSkills(PlayerSkills::of(CharacterManager::getInstance().findCharacter("Peter")));
        // Has to follow setSkills(), which would overwrite the defense with the character's own.
        setDefense(player, 0);
        player->setOther(player == me ? other : me);
        player->face(NMDirect::Right);
        world->addChild(player, 1);
    }
    world->schedule("tick", StepSeconds, [this](float dt) { tick(dt); });
}

// A shot fired while players or objects update is appended to the projectiles, a list that is not
// being walked at that moment, and so gets its first update within the same tick.
void WorldTest::tick(float dt) {
    me->onUpdate(dt);
    bot ? bot->onUpdate(dt) : other->onOtherUpdate(dt);
    for (MySprite* object : objects) {
        if (simulatesObjects) {
            object->onUpdate(dt);
            // With no server in between, the object is handed its own report straight back.
            object->updateServerInfo(object->getReportedAction(), object->getSyncPosition());
        } else {
            object->onOtherUpdate(dt);
        }
    }
    for (MySprite* projectile : projectiles) {
        projectile->onUpdate(dt);
    }
    me->autoStopJumpAttack();
}

ValueMap WorldTest::box(const Rect& rect, const char* type, const char* name) {
    // At the tests' content scale, the reader's lengths are points already.
    return {{"name", name},
            {"type", type},
            {"x", rect.left()},
            {"y", rect.bottom()},
            {"width", rect.size.width},
            {"height", rect.size.height}};
}

// Points become offsets from the first one, in file pixels and with y turned round, because map
// files count y downwards: from {100, 50} to {100, 80} is 30 up and is written as -30 /
// PointsPerFilePixel. The list must not be empty.
ValueMap WorldTest::path(const std::vector<Vec2>& points, const char* type) {
    ValueList line;
    for (const Vec2 point : points) {
        const Vec2 pixels = (point - points.front()) / MyMap::PointsPerFilePixel;
        line.emplace_back(ValueMap{{"x", pixels.x}, {"y", -pixels.y}});
    }
    ValueMap object = box({points.front(), {}}, type);
    object["polylinePoints"] = line;
    return object;
}

// The condition is checked before the first step, so one that already holds gives 0. With a limit
// of 2 it is checked after 0, 1 and 2 steps; giving up takes one step more.
int WorldTest::ticksUntil(const std::function<bool()>& condition, int limit) {
    for (int ticks = 0; ticks <= limit; ++ticks, step()) {
        if (condition()) {
            return ticks;
        }
    }
    return -1;
}

void WorldTest::setDefense(Player* player, float percent) {
    PlayerSkills skills = player->getSkills();
    skills.defense = percent;
    player->setSkills(skills);
}

// Adding to the world puts the projectile in the scene, adding to the list gets it ticked; it
// needs both.
template <class T>
T* WorldTest::addProjectile(T* projectile) {
    world->addChild(projectile);
    projectiles.emplace_back(projectile);
    return projectile;
}

Dart* WorldTest::launch(const std::string& picture, Vec2 start, Vec2 end, MyActor* owner,
                        bool slow) {
    // Gathered anew for each launch, so a creature spawned later is not among those this dart is
    // given.
    Dart::Creatures creatures;
    for (MySprite* object : objects) {
        if (object->getKind() == ObjectKind::Creature) {
            creatures.emplace_back(static_cast<Enemy*>(object));
        }
    }
    Dart* dart = addProjectile(Dart::create(picture, start, end, map, rivals, creatures, slow));
    dart->setOwner(owner);
    dart->setPlatBatch(platforms);
    return dart;
}

Dart* WorldTest::throwDart(MyActor& thrower, NMDirect direct) {
    const Vec2 start = thrower.getMyRect().center();
    // The end lies one point beside the start, on the side of the heading's sign: with -1, a throw
    // from (100, 40) ends at (99, 40).
    return launch("suriken.png", start, start + Vec2{signOf(headingOf(thrower, direct)), 0},
                  &thrower);
}

Ball* WorldTest::throwBall(MyActor& thrower, NMDirect direct) {
    const Vec2 start = thrower.getMyRect().center();
    const Vec2 end = start + Vec2{signOf(headingOf(thrower, direct)), 0};
    Ball* ball = addProjectile(Ball::create("ball", start, end, map, rivals));
    ball->setOwner(&thrower);
    return ball;
}

void WorldTest::shootArrow(Bow& bow) {
    launch("arrow", bow.getShotStart(), bow.getShotEnd(), &bow, bow.hasSlowArrows());
}

void WorldTest::fallSpike(SpikeSource& source) {
    Spike* spike = addProjectile(Spike::create("spike", source.getPhysicPosition(), map, rivals));
    spike->setPlatBatch(platforms);
    spike->hangFrom(source.getPlatform());
}

// Compares x and y separately, so both may be off by up to the tolerance at once.
testing::Matcher<Vec2> IsAbout(Vec2 expected, float tolerance) {
    return testing::FieldsAre(testing::FloatNear(expected.x, tolerance),
                              testing::FloatNear(expected.y, tolerance));
}

} // namespace test
