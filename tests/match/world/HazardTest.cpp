/*
 * Builds small levels, puts creatures, projectiles, bows, birds, platforms and spikes into them,
 * and checks where these are after a counted number of ticks and whom they stun. A test loads its
 * level first and spawns its objects afterwards, since they are created from the fixture's current
 * map and rivals, and then steps the world, 60 ticks to the second. Setting simulatesObjects to
 * false makes the test play the other client, where creatures and platforms follow reports while a
 * bow still shoots by itself.
 */
#include "WorldTest.h"

#include "engine/render/ColorLayer.h"
#include "match/world/Bird.h"
#include "match/world/Bow.h"
#include "match/world/Item.h"
#include "match/world/PlatHori.h"
#include "match/world/Star.h"

namespace test {

using namespace engine;
using namespace vorlisk;

class HazardTest : public WorldTest {
protected:
    // The x is the left end of the stretch to patrol, and the creature starts there: (100, 0) puts
    // it at x 100 on top of a floor one row high, with no stretch to walk.
    Enemy* addCreature(float x, float width, const char* weapon = "", const char* name = "horg") {
        return spawn(Enemy::create(box({x, 20, width, 20}, weapon, name), map, rivals));
    }

    // The corner is the lower left one, while getPosition gives the centre, so a platform made at
    // (20, 200) is found at (50, 210).
    PlatHori* addPlatform(Vec2 corner, const char* type = "slow") {
        return spawn(PlatHori::create(box({corner, {60, 20}}, type), map, rivals));
    }

    /// The least and the greatest x of a node within so many seconds.
    static Vec2 rangeOf(const Node* node, int seconds) {
        // Both ends begin at the present position, so the starting point counts even if the node
        // leaves it on the first tick.
        Vec2 range{node->getPosition().x, node->getPosition().x};
        for (int tick = 0; tick < seconds * 60; ++tick) {
            step();
            range = {std::min(range.x, node->getPosition().x),
                     std::max(range.y, node->getPosition().x)};
        }
        return range;
    }

    static int ticksUntilGone(const MySprite* object) {
        return ticksUntil([&] { return object->getState() == ObjectState::Gone; });
    }

    /// A level with a shelf, on which players are out of everything's way.
    static inline const Rows Shelved{"##", "", "", "", "", "", "",   "",
                                     "",   "", "", "", "", "", Floor};
    // The shelf is row 14 of the level counted from 0 at the bottom, so its top is at 14 * 20 + 20
    // = 300, and x 20 is the middle of its two tiles.
    static constexpr Vec2 OnShelf{20, 300};
};

// Creatures

TEST_F(HazardTest, ACreaturePatrolsItsStretchAndTurnsAtAGap) {
    // The gap is column 10, from x 200 to 220. The first creature's stretch ends before it, so
    // that one walks all of 60 to 140. The second would walk from 140 to 300, but turns at 180,
    // one tile short of the gap.
    load({"##", "", "", "", "", "##########.#####"}, {20, 120}, {20, 120});
    EXPECT_THAT(rangeOf(addCreature(60, 80), 5), IsAbout({60, 140}, 1.5f));
    const Enemy* creature = addCreature(140, 160);
    EXPECT_THAT(rangeOf(creature, 5), IsAbout({140, 180}, 1.5f));
    EXPECT_EQ(creature->getPosition().y, 20);
}

TEST_F(HazardTest, ACreatureTurnsToThrowAtAPlayerOnItsRowAndThenWaits) {
    for (const auto& [weapon, name] :
         {std::pair{"dart", "husky"}, {"ball", "buffalo"}, {"dart", "ghost"}}) {
        SCOPED_TRACE(name);
        load(Shelved, {60, 20}, OnShelf);
        addCreature(200, 60, weapon, name);
        ASSERT_GT(ticksUntil([&] { return projectiles.size() == 1; }, 40), 0);
        // The weapon is a plain character pointer, so it is compared with a std::string to compare
        // the text and not the addresses.
        EXPECT_EQ(dynamic_cast<Ball*>(projectiles[0].get()) != nullptr,
                  weapon == std::string("ball"));

        const int flight = ticksUntil([&] { return me->isStunned(); });
        // The hit pushes the player 20 points away from the creature, from 60 to 40.
        EXPECT_EQ(me->getPosition().x, 40);
        EXPECT_EQ(projectiles[0]->getState(), ObjectState::Gone);
        // The flight and the wait after it add up to the time between two throws, which must be
        // 240 to 310 ticks, or four to a little over five seconds.
        EXPECT_NEAR(flight + ticksUntil([&] { return projectiles.size() == 2; }), 275, 35);
    }
}

TEST_F(HazardTest, APlayerWhoLandsOnACreatureStunsItAndOneWhoComesLowerIsStunned) {
    // The player's feet are at 54 or at 53, one point apart on either side of the limit between
    // landing on the creature and running into it.
    for (const float depth : {4.0f, 5.0f}) {
        load(Shelved, {100, 58 - depth}, OnShelf);
        Enemy* creature = addCreature(100, 0);
        // Called directly instead of through a step, so that neither the player nor the creature
        // moves before the two are compared.
        creature->onOtherUpdate(0);
        EXPECT_EQ(creature->isStunned(), depth == 4);
        EXPECT_EQ(me->isStunned(), depth == 5);
    }
}

TEST_F(HazardTest, AStruckCreatureLiesHarmlessForFiveSecondsAndWalksOn) {
    load(Shelved, {70, 20}, OnShelf);
    const Enemy* creature = addCreature(100, 100);
    me->getInput().attack = true;
    step();
    // The strike has pushed the creature 20 points to the right, from 100 to 120, within a single
    // tick.
    EXPECT_THAT(creature->getPosition(), IsAbout({120, 20}, 1));
    // The player stands right inside the lying creature for four of its five seconds, which would
    // stun it if the creature were awake.
    me->placeAt({120, 20});
    stepSeconds(4);
    EXPECT_FALSE(me->isStunned());

    // The player has to leave before the creature wakes, or it would be stunned and pushed about.
    // The 60 ticks still to go complete the five seconds.
    me->placeAt(OnShelf);
    EXPECT_NEAR(ticksUntil([&] { return !creature->isStunned(); }), 60, 1);
    stepSeconds(1);
    EXPECT_EQ(creature->getSkeleton()->getAnimationName(), "walk");
    // A creature walks 20 points a second, so one second after waking at 120 it is near 140.
    EXPECT_NEAR(creature->getPosition().x, 140, 3);
}

TEST_F(HazardTest, OnTheOtherClientACreatureOnlyActsOutItsReports) {
    load(Shelved, {20, 20}, OnShelf);
    simulatesObjects = false;
    Enemy* creature = addCreature(100, 100, "dart");
    // Repeats one report 20 times with two ticks after each, 40 ticks in all, so that the creature
    // has time to glide to the reported place and to change its animation.
    const auto report = [&](animType action, const char* animation) {
        for (int batch = 0; batch < 20; ++batch) {
            creature->updateServerInfo(action, {150, 20});
            step(2);
        }
        EXPECT_EQ(creature->getSkeleton()->getAnimationName(), animation);
    };
    report(animType::Walk, "walk");
    EXPECT_NEAR(creature->getPosition().x, 150, 1);
    report(animType::Attack, "throw_suriken");
    report(animType::Frozen, "falls_1");
    report(animType::Walk, "walk");
    // The creature has a dart and a player on its row, yet the reported attack only played the
    // animation. The dart itself must not be made here.
    EXPECT_TRUE(projectiles.empty());
    creature->updateServerInfo(animType::Die, {150, 20});
    EXPECT_GT(ticksUntilGone(creature), 0);
}

TEST_F(HazardTest, ALevelThatEndsInMidThrowLeavesNothingBehind) {
    // Leaves a level while a creature's dart is in the air and the player has just begun an
    // attack, then runs the next level for a second, in which anything left over would show
    // itself.
    const auto play = [&] {
        load(Shelved, {20, 20}, OnShelf);
        addCreature(280, 10, "dart");
        ASSERT_GT(ticksUntil([&] { return projectiles.size() == 1; }), 0);
        me->autoAttack();
        load(Shelved, OnShelf, OnShelf);
        stepSeconds(1);
    };
    play();
    // Counted after a first round, so that objects which are made once and kept do not matter.
    // Only what each further round leaves behind would raise the number.
    const std::size_t liveObjects = Object::getLiveCount();
    play();
    EXPECT_EQ(Object::getLiveCount(), liveObjects);
    EXPECT_TRUE(projectiles.empty());
}

// Projectiles

TEST_F(HazardTest, ADartEndsAtABrickAPlatformOrABodyThatItCannotHurt) {
    load({"........o", "", "", Floor}, {20, 20}, {250, 20});
    // The brick covers x 160 to 180 and y 60 to 80, so it begins 59 points ahead of the dart. With
    // true as the last argument the same way takes twice as long, 36 ticks instead of 18.
    EXPECT_EQ(ticksUntilGone(launch("suriken.png", {101, 70}, {400, 70})), 18);
    EXPECT_EQ(ticksUntilGone(launch("suriken.png", {101, 70}, {400, 70}, nullptr, true)), 36);

    const PlatHori* platform = addPlatform({100, 200});
    const Dart* dart = launch("dart", {300, 210}, {0, 210});
    ticksUntilGone(dart);
    // The dart flies to the left, so its front is to the left of its position, by its width less 6
    // points. That front must have stopped at the platform's right edge.
    EXPECT_NEAR(dart->getPosition().x - dart->getContentSize().width + 6,
                platform->getMyRect().right(), 5);

    // The other client judges its own player, so here the arrow only bounces off.
    const Dart* arrow = launch("arrow", {100, 36}, {400, 36});
    EXPECT_GT(ticksUntil([&] { return arrow->getState() == ObjectState::Dying; }), 0);
    // A dart that bounces off stays in the Dying state for half a second before it is Gone.
    EXPECT_NEAR(ticksUntilGone(arrow), 30, 1);
    EXPECT_FALSE(other->isStunned());
}

TEST_F(HazardTest, APlayersDartStunsCreaturesAndACreaturesDartPassesThem) {
    load(Shelved, OnShelf, OnShelf);
    Enemy* const pack[] = {addCreature(200, 0), addCreature(200, 0)};
    // The owner is the first creature. The dart must spare both its owner and the other creature,
    // and has to be gone before the player's dart is launched, so that each result belongs to one
    // dart.
    ticksUntilGone(launch("suriken.png", {100, 40}, {400, 40}, pack[0]));
    EXPECT_FALSE(pack[0]->isStunned() || pack[1]->isStunned());
    ticksUntilGone(launch("Joker_club.png", {100, 40}, {400, 40}, me));
    // Both creatures stand on the same spot, and a single dart has to stun the two of them.
    EXPECT_TRUE(pack[0]->isStunned() && pack[1]->isStunned());
}

TEST_F(HazardTest, ABlockedDartRaisesTheShieldAndTheBotJumpsOverOne) {
    load({Floor}, {60, 20}, {160, 20}, Opponent::Bot);
    // With a defence of 100 no roll can fail, so the player is sure to block the dart once the bot
    // has let it pass below.
    setDefense(me, 100);
    ticksUntilGone(launch("suriken.png", {300, 36}, {0, 36}));
    EXPECT_GT(bot->getPosition().y, 20);
    EXPECT_TRUE(me->isBlocking());
    EXPECT_FALSE(bot->isStunned() || me->isStunned());
}

TEST_F(HazardTest, ABallRollsBetweenWallsForFiveSecondsAndBreaksNothing) {
    // The walls are columns 4 and 10, which leaves the space from x 100 to 200. The ball turns 10
    // points before each wall, so its centre stays between 110 and 190.
    load({"##", "", "", "", "....o.....o", "....o.....o", "oooooooooooo"}, {20, 140}, {20, 140});
    const Ball* ball = throwBall(*addCreature(150, 0), NMDirect::Right);
    const Vec2 range = rangeOf(ball, 4);
    EXPECT_THAT(range, IsAbout({110, 190}, 5));
    // Four seconds went by in rangeOf, so 60 more ticks make the five.
    EXPECT_NEAR(ticksUntilGone(ball), 60, 1);
    EXPECT_FALSE(map->popBrokenTile());
}

TEST_F(HazardTest, ABowShootsEveryFourSecondsAlongItsLine) {
    load(Shelved, OnShelf, OnShelf);
    simulatesObjects = false;
    const Bow* bow = spawn(Bow::create(path({{100, 400}, {130, 360}}, "slow"), map));
    const float drawSeconds = bow->getSkeleton()->getAnimationDuration("shoot");
    // The first shot comes after the four seconds and the drawing of the bow. Later ones do not
    // add the drawing: 60 ticks checked below and 180 more make 240, exactly four seconds.
    EXPECT_NEAR(ticksUntil([&] { return projectiles.size() == 1; }), (4 + drawSeconds) * 60, 2);
    stepSeconds(1);
    // The line goes 30 right and 40 down, which is 50 points long. After a second the arrow is 60
    // right and 80 down, so it flies 100 points a second.
    EXPECT_THAT(projectiles[0]->getPosition(), IsAbout({160, 320}, 2));
    EXPECT_NEAR(ticksUntil([&] { return projectiles.size() == 2; }), 180, 1);
}

// Birds

TEST_F(HazardTest, ABirdHangsForALapThenFliesAndStartsOverWhenShotDown) {
    load(Shelved, OnShelf, OnShelf);
    const Vec2 start{100, 200};
    Bird* bird = spawn(Bird::create(path({start, {160, 280}, {220, 200}, {0, 0}}), map, rivals));
    // The wait lasts as long as one flight, about 102 ticks, so the 51 ticks that follow bring the
    // bird halfway.
    EXPECT_NEAR(ticksUntil([&] { return bird->getPosition() != start; }), 101, 1);
    step(51);
    // The path bends towards its second point without touching it. Halfway, the height is a
    // quarter of 200, half of 280 and a quarter of 200, which is 240.
    EXPECT_THAT(bird->getPosition(), IsAbout({160, 240}, 3));

    me->placeAt(bird->getPosition());
    step();
    EXPECT_TRUE(me->isStunned());

    bird->shootMe();
    // The shot bird needs 91 ticks to become Active again, and then it is back at its start and
    // upright.
    EXPECT_EQ(ticksUntil([&] { return bird->getState() == ObjectState::Active; }), 91);
    EXPECT_THAT(bird->getPosition(), IsAbout(start, 3));
    EXPECT_EQ(bird->getRotation(), 0);
}

// Platforms and spikes

TEST_F(HazardTest, APlatformShuttlesBetweenWallsOrCrossesTheScreen) {
    load({"............#", "", "", "", "", Floor}, {20, 20});
    // No wall is at this height, so the platform turns at the map's edges: half its width is 30,
    // which gives centres from 30 to 320 - 30 = 290. The next one is level with the wall that
    // begins at x 240, and turns at 210.
    EXPECT_THAT(rangeOf(addPlatform({20, 200}), 10), IsAbout({30, 290}, 2));
    EXPECT_THAT(rangeOf(addPlatform({20, 100}, "fast"), 6), IsAbout({30, 210}, 3));

    // Begins wholly outside the left edge. Such a platform does not turn: on reaching x 320 it is
    // put back at -30, still heading right, and is found there when the five seconds end.
    const PlatHori* crossing = addPlatform({-60, 300});
    EXPECT_THAT(rangeOf(crossing, 5), IsAbout({-30, 320}, 2));
    EXPECT_EQ(crossing->getPosition().x, -30);
    EXPECT_FALSE(crossing->isMovingLeft());
}

TEST_F(HazardTest, APlatformStartsFromItsFirstReportAndHeedsNoOther) {
    load({Floor}, {20, 20});
    simulatesObjects = false;
    PlatHori* platform = addPlatform({20, 200});
    stepSeconds(1);
    EXPECT_EQ(platform->getPosition(), (Vec2{50, 210}));
    // For a platform the action of a report holds its direction, hence the cast.
    platform->updateServerInfo(static_cast<animType>(NMDirect::Left), {200, 210});
    step();
    platform->updateServerInfo(static_cast<animType>(NMDirect::Right), {50, 210});
    stepSeconds(1);
    // A slow platform moves 75 points a second, so it has gone from 200 to 125. Had the second
    // report counted, it would be to the right of 50 and moving away.
    EXPECT_THAT(platform->getPosition(), IsAbout({125, 210}));
}

TEST_F(HazardTest, APlatformCarriesItsRiderWhoCanJumpAFifthOfASecondAfterLanding) {
    load({Floor}, {70, 130});
    const PlatHori* platform = addPlatform({20, 100});
    ASSERT_GT(ticksUntil([&] { return me->getPlatform() == platform; }), 0);
    const Vec2 offset = me->getPosition() - platform->getPosition();
    // Landing does not allow a jump at once. The 12 ticks are the fifth of a second.
    EXPECT_EQ(ticksUntil([&] { return me->canJump(); }), 12);
    stepSeconds(1);
    EXPECT_THAT(me->getPosition(), IsAbout(platform->getPosition() + offset));
    // The platform's top is at 120, and the rider must neither sink into it nor hover.
    EXPECT_NEAR(me->getPosition().y, 120, 0.01f);

    me->getInput().jump = true;
    step(10);
    EXPECT_EQ(me->getPlatform(), nullptr);
    EXPECT_FALSE(me->canJump());
    EXPECT_GT(me->getPosition().y, 160);
}

TEST_F(HazardTest, APlatformStopsAJumpFromBelowAndKeepsARemoteRiderOnBoard) {
    load({Floor}, {60, 20}, {50, 120});
    const PlatHori* platform = addPlatform({20, 100});
    me->getInput().jump = true;
    ticksUntil([&] { return me->getVelocity().y < 0; });
    // A free jump would lift the feet above 120. The platform's underside at 100 stops the head
    // well before that.
    EXPECT_LT(me->getPosition().y, 75);
    stepSeconds(1);
    // The remote player gets no report and so stays at x 50 until the platform has moved on
    // beneath it. From then on it is kept 10 points inside the left edge.
    EXPECT_EQ(other->getPosition().x, platform->getMyRect().left() + 10);
}

TEST_F(HazardTest, TheBotJumpsOntoAPlatformThatComesOverhead) {
    load(Shelved, OnShelf, {220, 20}, Opponent::Bot);
    const PlatHori* platform = addPlatform({20, 60});
    EXPECT_GT(ticksUntil([&] { return bot->getPlatform() == platform; }, 180), 0);
}

TEST_F(HazardTest, ASpikeWarnsForFourSecondsThenStunsWhoeverIsBelow) {
    load({Floor}, {110, 20});
    spawn(SpikeSource::create({110, 200}, map));
    EXPECT_NEAR(ticksUntil([&] { return projectiles.size() == 1; }), 360, 1);
    const MySprite* spike = projectiles[0];
    // Two ticks short of four seconds, when the spike must still hang in its place, 20 points
    // below its source.
    step(238);
    EXPECT_THAT(spike->getPosition(), IsAbout({110, 180}));
    ticksUntilGone(spike);
    // The spike ends far above the floor at 20, because the player standing below is in its way.
    EXPECT_NEAR(spike->getPosition().y, 52 + 18, 2);
    EXPECT_TRUE(me->isStunned());
}

TEST_F(HazardTest, ASpikeRidesItsPlatformOnlyWhileItHangs) {
    load(Shelved, OnShelf, OnShelf);
    PlatHori* platform = addPlatform({20, 200});
    platform->addSpikeSource(spawn(SpikeSource::create({30, 220}, map)));
    ASSERT_GT(ticksUntil([&] { return projectiles.size() == 1; }), 0);
    const MySprite* spike = projectiles[0];
    stepSeconds(3);
    // The source is at x 30 and the platform's centre at 50, so the spike must stay 20 to the left
    // of that centre.
    EXPECT_NEAR(spike->getPosition().x, platform->getPosition().x - 20, 0.01f);

    // This passes the four seconds of hanging. The x is read only once the spike falls, and must
    // not change again although the platform moves on.
    stepSeconds(1.1f);
    const float x = spike->getPosition().x;
    ticksUntilGone(spike);
    EXPECT_THAT(spike->getPosition(), IsAbout({x, 20}, 2));
}

TEST_F(HazardTest, EverythingIsDrawnWhereItActs) {
    add(ColorLayer::create({120, 180, 230, 255}), -1);
    load({"oo%%##", "", "", "", "", "", "", "", Floor}, {20, 180}, {100, 180});
    me->setChooseChar();
    me->setSpeakable();
    addCreature(60, 0, "", "horg");
    Enemy* fallen = addCreature(260, 0, "", "husky");
    addPlatform({20, 100});
    spawn(Star::create(box({150, 440, 20, 20}), map, rivals));
    spawn(Item::create(ItemType::Bonus, {10, 22}, {10, 22}, map, rivals))->setScore(20);
    spawn(Item::create(ItemType::Coin, {12, 22}, {12, 22}, map, rivals));
    spawn(Bird::create(path({{40, 440}, {80, 460}, {120, 440}}), map, rivals));
    for (const Vec2 aim : {Vec2{1, 0}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{-1, 1}}) {
        const Vec2 start{aim.x > 0 ? 10.0f : 310.0f, aim.y == 0 ? 390.0f : 320.0f};
        // The second point is only one step away from the first in each direction, which is enough
        // to give the bow its line.
        spawn(Bow::create(path({start, start + aim}), map));
    }
    stepSeconds(4.5f);
    fallen->shootMe();
    other->setBlocking(true);
    other->shootMe();
    fallSpike(*spawn(SpikeSource::create({110, 160}, map)));
    // Four arrows and the spike make five. The ball is thrown after this count so that it cannot
    // stand in for one of them.
    ASSERT_GT(ticksUntil([&] { return projectiles.size() == 5; }), 0);
    me->shootMe("That stings!");
    throwBall(*fallen, NMDirect::Left);
    step(25);
    saveScreenshot("world_objects");

    // The tip that hurts is at the far end of the picture, whichever way an arrow flies.
    for (const MySprite* projectile : projectiles) {
        if (const auto* arrow = dynamic_cast<const Dart*>(projectile)) {
            // Converted through the arrow's own transform, so the tip is right for the sloping
            // arrows as well as for the level ones.
            const Vec2 tip = arrow->toWorldSpace(arrow->getContentSize().at(anchor::Left));
            EXPECT_NEAR(arrow->getMyRect().center().distanceTo(tip), 5, 0.1f);
        }
    }
}

} // namespace test
