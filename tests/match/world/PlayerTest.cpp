/*
 * Drives the local player, a remote player and the bot through short levels and checks their
 * movement, fights, reports, pickups and speech. The local player obeys its input, which a test
 * sets before it steps the world. The remote one follows updateServerInfo, and the bot decides for
 * itself from the guidance in the map's tiles or from a search. Speeds are in points per tick and
 * positions are those of the feet, so a player on the floor stands at y 20.
 */
#include "WorldTest.h"

#include "common/GameData.h"
#include "match/world/Item.h"
#include "match/world/Star.h"

namespace test {

using namespace engine;
using namespace vorlisk;
using testing::Contains;
using testing::ElementsAre;

// Adds a complete jump to the fixture, for tests that only care how high it went or what it hit.
class PlayerTest : public WorldTest {
protected:
    /// Jumps, and steps until the player stands again. Gives the greatest height of its feet.
    float jump() {
        me->getInput().jump = true;
        float peak = 0;
        // Steps before it looks, because a standing player can jump already and the loop would
        // otherwise end at once.
        do {
            step();
            peak = std::max(peak, me->getPosition().y);
        } while (!me->canJump());
        return peak;
    }
};

TEST_F(PlayerTest, RestsOnTheFloorReadyToJumpAndRisesAHundredPoints) {
    load({Floor}, {110, 20});
    for (int tick = 0; tick < 60; ++tick) {
        step();
        ASSERT_TRUE(me->canJump() && me->isOnGround());
        ASSERT_EQ(me->getPosition(), (Vec2{110, 20}));
    }
    // The rise of 101.5 points is just over five rows of 20, which the test of the ledges below
    // relies on.
    EXPECT_NEAR(jump() - 20, 101.5f, 0.05f);
    EXPECT_THAT(sounds.takeEffects(), ElementsAre("sounds/jump.mp3"));
}

TEST_F(PlayerTest, ClearsALedgeFiveRowsUpButNotSix) {
    for (const int height : {5, 6}) {
        // The ledge begins at x 120, right beside the player, and stands on the floor row. Five
        // rows put its top at 120, a rise of 100. Six rows would need 120, more than a jump gives,
        // so the player ends on the floor again.
        Rows rows(height, "......##########");
        rows.push_back(Floor);
        load(rows, {110, 20}, {10, 20});
        me->getInput().right = true;
        jump();
        EXPECT_EQ(me->getPosition().y, height == 5 ? 120 : 20);
    }
}

TEST_F(PlayerTest, RunsUpToItsTopSpeedAndStopsAtTheMapsEdge) {
    load({Floor}, {200, 20});
    me->getInput().left = true;
    stepSeconds(1);
    // Each tick adds 23.2 / 60 to the speed and keeps 0.85 of the sum. The speed settles where
    // both balance, at 0.3867 * 0.85 / 0.15, or about 2.19 points a tick.
    EXPECT_NEAR(me->getVelocity().x, -23.2f / 60 * 0.85f / 0.15f, 0.001f);
    EXPECT_EQ(me->getAnimation(), animType::Run);
    EXPECT_EQ(me->getScaleX(), -1);
    stepSeconds(2);
    // Half the player's width is 10, so its centre stops 10 points from the edge.
    EXPECT_THAT(me->getPosition(), IsAbout({10, 20}));
}

TEST_F(PlayerTest, CannotJumpAfterWalkingOffAnEdgeAndFallsNoFasterThanSix) {
    load({"###", "", "", "", "", "", "", "", "", "", Floor}, {50, 220});
    me->getInput().right = true;
    ASSERT_GT(ticksUntil([&] { return !me->isOnGround(); }), 0);
    // Asked for in mid-air, so the request must never turn the speed upwards during the whole
    // fall.
    me->getInput().jump = true;
    float fastest = 0;
    while (me->getPosition().y > 20) {
        step();
        ASSERT_LE(me->getVelocity().y, 0);
        fastest = std::min(fastest, me->getVelocity().y);
    }
    // The fall of 200 points is long enough to reach the limit of 6 points a tick.
    EXPECT_EQ(fastest, -6);
}

TEST_F(PlayerTest, HeadHitsCrackAndBreakOnlyTheBrickStraightAbove) {
    // At x 112 the player reaches from 102 to 122 and so is under columns 5 and 6 at once. Only
    // column 5, which holds its centre, may be hit.
    load({".....#", "....o%o", "", "", Floor}, {112, 20});
    const TilePos above{5, 3};
    // The bricks' underside is at 60, so the head meets it after a rise of at most 10 points.
    EXPECT_LE(jump(), 30);
    EXPECT_EQ(map->whatGidIs(above), gid::Cracked);
    // Taking a change removes it from its queue, so the check after the third jump finds both
    // queues empty.
    EXPECT_EQ(map->popCrackedTile(), above);
    EXPECT_FALSE(map->popBrokenTile());

    jump();
    EXPECT_EQ(map->whatGidIs(above), gid::Empty);
    EXPECT_EQ(map->popBrokenTile(), above);
    EXPECT_THAT(sounds.takeEffects(), Contains("sounds/hit_brick.mp3"));

    // The gap now lets the player through to the unbreakable tile in the row above, which makes
    // another sound and changes nothing.
    jump();
    EXPECT_THAT(sounds.takeEffects(), Contains("sounds/hit_unbroken.mp3"));
    EXPECT_FALSE(map->popBrokenTile() || map->popCrackedTile());
    // Both plain bricks beside the broken one are still there.
    EXPECT_EQ(map->getSpriteBrick(1, 1).size(), 2u);
}

TEST_F(PlayerTest, AStrikeHitsWhatIsAheadAndPushesItIfThereIsRoom) {
    const struct {
        float attackerX;
        NMDirect facing;
        float victimX;
        // The victim's x after the strike, or empty if the strike must miss.
        std::optional<float> pushedTo;
    } cases[] = {
        {100, NMDirect::Right, 130, 150}, {100, NMDirect::Left, 70, 50},
        {100, NMDirect::Right, 70, {}},   {100, NMDirect::Left, 130, {}},
        {100, NMDirect::Right, 139, {}},  {40, NMDirect::Left, 12, 12},
        {200, NMDirect::Right, 228, 228},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.attackerX << " at " << each.victimX);
        load({"............#", Floor}, {each.victimX, 20}, {each.attackerX, 20});
        other->face(each.facing);
        // The attacker is the remote player, and the local one finds out for itself whether it was
        // hit.
        other->setAttacking(true);
        step(2);
        EXPECT_EQ(me->isStunned(), each.pushedTo.has_value());
        EXPECT_EQ(me->getPosition().x, each.pushedTo.value_or(each.victimX));
    }
}

TEST_F(PlayerTest, AStunLastsTwoSecondsAndIsFollowedByTwoOfImmortality) {
    load({Floor}, {100, 20});
    me->setChooseChar();
    me->shootMe();
    EXPECT_EQ(me->getAnimation(), animType::Hit);
    // Input given during the stun must have no effect, which the unchanged position shows a second
    // later.
    me->getInput() = {.right = true, .jump = true};
    step(60);
    EXPECT_EQ(me->getPosition(), (Vec2{100, 20}));
    EXPECT_EQ(me->getAnimation(), animType::Lying);
    EXPECT_NE(me->getSkeleton()->getColor(), White);

    // A second hit halfway through must not start the stun anew: only the remaining 60 ticks may
    // follow, not 120.
    me->shootMe();
    EXPECT_NEAR(ticksUntil([&] { return !me->isStunned(); }), 60, 1);
    EXPECT_EQ(me->getSkeleton()->getColor(), White);
    // The rectangle in which the player can be hurt is empty for as long as it is immortal.
    EXPECT_EQ(me->getMyRectForKill(), Rect{});
    EXPECT_NEAR(ticksUntil([&] { return !me->isImmortal(); }), 120, 1);
    // However immortality is shown, it must not leave the skeleton hidden when it ends.
    EXPECT_TRUE(me->getSkeleton()->isVisible());
}

TEST_F(PlayerTest, AStrikeAtTheMapsCornerDoesNotReachAnImmortalPlayerElsewhere) {
    load({""}, {200, 0}, {10, 0});
    me->immoralMe();
    other->face(NMDirect::Left);
    other->setAttacking(true);
    // Makes sure that the case is the intended one. An immortal player's empty rectangle lies at
    // the origin, and a weapon in the map's corner overlaps it, so the overlap alone must not
    // count as a hit.
    ASSERT_TRUE(other->getRectWeapon().intersects(me->getMyRectForKill()));
    step(2);
    EXPECT_FALSE(me->isStunned());
}

TEST_F(PlayerTest, DefenceBlocksItsShareOfHitsBehindAShield) {
    load({Floor}, {120, 20}, {100, 20});
    setDefense(me, 100);
    other->setAttacking(true);
    // The attack goes on for a whole second, and the player must come through all of it without a
    // stun. A block also makes it immortal, for about another second after the attack ends.
    step(60);
    other->setAttacking(false);
    EXPECT_TRUE(me->isBlocking() && me->isImmortal() && !me->isStunned());
    EXPECT_NEAR(ticksUntil([&] { return me->isVulnerable(); }), 60, 2);

    setDefense(me, 40);
    int blocks = 0;
    for (int roll = 0; roll < 10'000; ++roll) {
        blocks += me->rollDefense();
    }
    // Of 10,000 rolls at 40 percent, 4,000 should block. The standard deviation is about 49, so
    // the margin of 150 is some three times that.
    EXPECT_NEAR(blocks, 4000, 150);
}

TEST_F(PlayerTest, ThrowsOnceEachPeriodAndNotOnceStunned) {
    load({Floor}, {100, 20});
    me->setSkills({23.2f, 0, AttackType::Throw, "", 1});
    // Asks for an attack again before every tick, so it is the player's own period that limits the
    // throws.
    const auto attackUntil = [&](std::size_t count) {
        return ticksUntil([&] {
            me->getInput().attack = true;
            return projectiles.size() == count;
        });
    };
    // The projectile leaves the hand at six tenths of the attack animation, not at its start.
    EXPECT_NEAR(attackUntil(1), me->getSkeleton()->getAnimationDuration("attack") * 0.6f * 60, 2);
    EXPECT_NEAR(attackUntil(2), 60, 2);

    // Lets the period run out so that autoAttack can begin a third throw. The stun comes before
    // that throw's release, and the count has to stay at two.
    stepSeconds(1);
    me->autoAttack();
    me->shootMe();
    stepSeconds(1);
    EXPECT_EQ(projectiles.size(), 2u);
    EXPECT_FALSE(me->isAttacking());
}

TEST_F(PlayerTest, ARemotePlayerGlidesToEachReportAndIgnoresImpossibleOnes) {
    load({Floor}, {10, 20}, {100, 20});
    stepSeconds(1);
    other->changeDirect(NMDirect::Left);
    other->updateServerInfo(animType::Run, {220, 20});
    step(6);
    // A remote player glides 10 points a tick, so six ticks take it from 100 to 160.
    EXPECT_THAT(other->getPosition(), IsAbout({160, 20}));
    EXPECT_EQ(other->getSkeleton()->getAnimationName(), "run");
    // It faces left while gliding to the right, since the side comes from changeDirect and not
    // from the movement.
    EXPECT_EQ(other->getScaleX(), -1);

    for (const Vec2 impossible : {Vec2{1e9f, 20}, Vec2{100, NAN}}) {
        // The whole report must be dropped, not just its position, or the player would be taken to
        // its goal.
        other->updateServerInfo(animType::AtGoal, impossible);
    }
    stepSeconds(1);
    // Its last step of ten points eases out: a quarter of it, a sixteenth, and so on.
    EXPECT_THAT(other->getPosition(), IsAbout({220 + 10.0f / 3, 20}));
    EXPECT_EQ(other->getState(), ObjectState::Active);
}

TEST_F(PlayerTest, ARemotePlayerTakesTheReportedFate) {
    const std::pair<animType, ObjectState> cases[] = {
        {animType::TimeOut, ObjectState::TimedOut}, {animType::AtGoal, ObjectState::AtGoal},
        {animType::Die, ObjectState::Dying},        {animType::Lying, ObjectState::Active},
        {animType::Hit, ObjectState::Active},       {animType::Frozen, ObjectState::Active}};
    for (const auto& [action, state] : cases) {
        load({Floor}, {10, 20}, {100, 200});
        other->updateServerInfo(action, {100, 200});
        step(2);
        EXPECT_EQ(other->getState(), state);
        EXPECT_EQ(other->getReportedAction(), action);
        // Among these cases the reports that leave the player Active are just those that stun it.
        EXPECT_EQ(other->isStunned(), state == ObjectState::Active);
    }
}

TEST_F(PlayerTest, ADyingPlayerDropsAndPlaysOnButAnyOtherActorIsGone) {
    load({""}, {100, 300});
    // Created by name and two points instead of a box, and added to the world directly.
    MyActor* actor = Enemy::create("horg", {200, 300}, {200, 300}, map, rivals);
    world->addChild(actor);
    me->DieMe();
    actor->DieMe();
    // The creature takes 72 ticks to be Gone and is hidden by then, while the player has dropped
    // to the bottom of the map and is Active again.
    EXPECT_NEAR(ticksUntil([&] { return actor->getState() == ObjectState::Gone; }), 72, 1);
    EXPECT_FALSE(actor->isVisible());
    EXPECT_EQ(me->getState(), ObjectState::Active);
    EXPECT_THAT(me->getPosition(), IsAbout({100, 0}));
}

TEST_F(PlayerTest, OnlyASpeakablePlayerTalksAndEachTextStaysTwoSecondsOnScreen) {
    load({Floor}, {10, 20});
    me->showAutoText("Unheard");
    EXPECT_EQ(findNode<SpeechBubble>(), nullptr);
    me->setSpeakable();
    me->showAutoText("First");
    // Half a second before the first text would go. The second text replaces it and gets two full
    // seconds of its own, which the 120 ticks below confirm.
    stepSeconds(1.5f);
    me->showAutoText("A second text");
    const Label* label = findNode<Label>();
    EXPECT_EQ(label->getString(), "A second text");
    // The player stands 10 points from the left edge, where a text centred above it would stick
    // out.
    EXPECT_GE(label->toWorldSpace({}).x, 0);
    EXPECT_NEAR(ticksUntil([] { return !findNode<SpeechBubble>(); }), 120, 1);
}

TEST_F(PlayerTest, TheStarTakesTheLocalPlayerAndTheBotButNotARemotePlayer) {
    // The remote player is placed within the star's reach from the start, and so has every chance
    // to be taken by mistake.
    load({Floor}, {100, 20}, {100, 80});
    const Star* star = spawn(Star::create(box({90, 90, 20, 20}), map, rivals));
    me->getInput().jump = true;
    ASSERT_GT(ticksUntil([&] { return me->getState() == ObjectState::AtGoal; }), 0);
    EXPECT_THAT(me->getPosition(), IsAbout(star->getPosition(), 1));
    EXPECT_EQ(other->getState(), ObjectState::Active);
    me->shootMe();
    // A hit after arrival must not replace what is reported, or the other client would see a
    // stunned player instead of one at the goal.
    EXPECT_EQ(me->getReportedAction(), animType::AtGoal);

    load({Floor}, {10, 20}, {100, 80}, Opponent::Bot);
    spawn(Star::create(box({90, 90, 20, 20}), map, rivals));
    step();
    EXPECT_EQ(bot->getState(), ObjectState::AtGoal);
}

TEST_F(PlayerTest, APickupLiesOnAnEmptyTileAndCountsOnceForEachWhoTouchesIt) {
    load({"#.#", Floor}, {200, 20}, {200, 20}, Opponent::Bot);
    // The place is drawn at random, so one try proves little. Of the six tiles in the area,
    // corners included, only (1, 1) is empty, and its centre is (30, 30).
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_EQ(Item::create(ItemType::Chest, {0, 0}, {2, 1}, map, rivals)->getPosition(),
                  (Vec2{30, 30}));
    }
    Item* coin = spawn(Item::create(ItemType::Coin, {10, 1}, {10, 1}, map, rivals));
    Item* bonus = spawn(Item::create(ItemType::Bonus, {10, 1}, {10, 1}, map, rivals));
    coin->setScore(5);
    bonus->setScore(30);
    EXPECT_TRUE(coin->getChildren().empty());
    EXPECT_EQ(findNode<Label>()->getString(), "30");
    // More ticks than are needed to touch the items, to show that staying on them does not count
    // again.
    step(3);
    for (const Player* player : rivals.players) {
        EXPECT_EQ(player->getCoins(), 5);
        EXPECT_EQ(player->getScore(), 30);
    }
    // Two items, each caught once by both rivals.
    EXPECT_EQ(catches, 4);
    EXPECT_FALSE(coin->isVisible() || bonus->isVisible());
}

// Puts the bot on a tile with a known guidance move, so that a test can foresee what it will do.
class RobotTest : public WorldTest {
protected:
    /// The bot stands in the tile (7, 1), whose guidance is that move.
    void loadGuided(const Rows& rows, mctsMove move) {
        // The x of 150 is the centre of column 7, which covers 140 to 160. The move is stored in
        // the tile as a gid, raised by the offset.
        load(rows, {10, 20}, {150, 20}, Opponent::Bot,
             {{{7, 1}, static_cast<int>(move) + Robot::GuidanceGidOffset}});
    }
};

TEST_F(RobotTest, ScriptedJumpsLandWhereLevelsExpectThem) {
    // How far each move carries the bot sideways. Left moves mirror the right ones to the same
    // tenth of a point.
    const std::pair<mctsMove, float> cases[] = {{mctsMove::Jump, 0},
                                                {mctsMove::JumpRight, 47.6f},
                                                {mctsMove::LeapRight, 83.7f},
                                                {mctsMove::LongLeapRight, 101.7f},
                                                {mctsMove::JumpLeft, -47.6f},
                                                {mctsMove::LeapLeft, -83.7f},
                                                {mctsMove::LongLeapLeft, -101.7f}};
    for (const auto& [move, distance] : cases) {
        loadGuided({Floor}, move);
        // The first request does nothing, the second loads the script, and the third tick jumps.
        EXPECT_EQ(ticksUntil([&] { return !bot->isOnGround(); }), 3);
        ticksUntil([&] { return bot->isOnGround(); });
        EXPECT_NEAR(bot->getPosition().x - 150, distance, 0.05f) << static_cast<int>(move);
    }
}

TEST_F(RobotTest, ABrickInReachComesBeforeTheRoute) {
    // The guidance never asks for a jump here, so a bot that rises does it for the brick. It does
    // so with the brick in row 6, but not with one in row 7, an unbreakable one, one between two
    // walls a tile apart, or while its guidance is Repeat.
    const struct {
        Rows rows;
        mctsMove guidance;
        bool jumps;
    } cases[] = {
        {{".......o", "", "", "", "", "", Floor}, mctsMove::Right, true},
        {{".......o", "", "", "", "", "", "", Floor}, mctsMove::Right, false},
        {{".......#", "", "", Floor}, mctsMove::Right, false},
        {{".......o", "......#.#", "", "", Floor}, mctsMove::Right, false},
        {{".......o", "", "", Floor}, mctsMove::Repeat, false},
    };
    for (const auto& [rows, guidance, jumps] : cases) {
        loadGuided(rows, guidance);
        step(3);
        EXPECT_EQ(bot->getPosition().y > 20, jumps) << testing::PrintToString(rows);
    }
}

TEST_F(RobotTest, StandsStillInTheTutorial) {
    // Set before the level is loaded, with a guidance that would otherwise send the bot leaping.
    Singleton<GameData>::get().tutorial = true;
    loadGuided({Floor}, mctsMove::LeapRight);
    stepSeconds(1);
    EXPECT_EQ(bot->getPosition(), (Vec2{150, 20}));
}

TEST_F(RobotTest, StrikesAPlayerWithinReach) {
    load({Floor}, {130, 20}, {100, 20}, Opponent::Bot);
    step(2);
    EXPECT_TRUE(me->isStunned());
}

TEST_F(RobotTest, SearchesForAMoveTowardsItsGoalPath) {
    load({"..........###", "", "", "", Floor}, {10, 20}, {170, 20}, Opponent::Bot);
    // Without a goal path there is nothing to search for, so the bot stays Idle and logs one
    // error.
    EXPECT_EQ(bot->mcts_doing(), mctsMove::Idle);
    EXPECT_EQ(log.takeErrors().size(), 1u);

    // The first point lies on top of the ledge in row 4, which covers x 200 to 260, up and to the
    // right of the bot.
    bot->setGoalPath({{230, 100}, {230, 200}});
    // The search need not settle on one move, so any that brings the bot nearer is accepted.
    const auto towardsGoal = testing::AnyOf(mctsMove::JumpRight, mctsMove::Right, mctsMove::Jump);
    EXPECT_THAT(bot->mcts_doing(), towardsGoal);
    bot->searchTree();
    // The search runs in the background, and get waits for its move.
    EXPECT_THAT(bot->getSearch().get(), towardsGoal);

    // The level and the bot may go while a search is under way.
    bot->searchTree();
    bot->stopSearch();
    load({Floor}, {10, 20});
    step();
}

} // namespace test
