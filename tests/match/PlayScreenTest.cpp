// What the match screen loads, what it tells the other client, and what it makes of what it is
// told.

#include "interfaces/dialogs/BattleDialog.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "match/world/Ball.h"
#include "match/world/Dart.h"
#include "match/world/Item.h"
#include "match/world/PlatHori.h"
#include "scenes/HomeScene.h"
#include "smartfox/requests/SFMatchRequests.h"
#include "smartfox/utils/SFRoomVariableNames.h"
#include "support/game/MatchTest.h"
#include "wire/Protocol.h"

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::Ge, testing::HasSubstr,
    testing::IsEmpty, testing::Le, testing::Not, testing::Pair, testing::SizeIs, testing::Truly,
    testing::Values;

// Fixture whose default level holds one or more of each object kind. A test that needs another
// level calls useLevel before it opens the match, which replaces the one set by the constructor.
class PlayScreenTest : public MatchTest {
protected:
    // The players take ids 1 and 2, and the level's objects continue from 3 in the order of
    // makeZoo: platform 3, bonus 4, gold 5, creature 6. Reordering the add calls there changes
    // these constants.
    static constexpr int PlatformId = 3;
    static constexpr int BonusId = 4;
    static constexpr int CreatureId = 6;
    // Tiles are 20 units wide and counted from the bottom left, so this brick spans x 60 to 80 and
    // y 80 to 100, right above player 1, who starts at x 70. HardBrick spans x 240 to 260, above
    // player 2 at x 250.
    static constexpr TilePos Brick{3, 4};
    static constexpr TilePos HardBrick{12, 4};

    PlayScreenTest() { useLevel(makeZoo()); }

    /// One of everything, out of the players' way but for a brick over each and two pickups.
    static TestLevel makeZoo() {
        TestLevel level;
        // A shelf over columns 4 to 11, that is x 80 to 240, with its top at y 220. The creature's
        // rectangle starts at exactly that height and has the same width.
        for (int column = 4; column < 12; ++column) {
            level.setTile(column, 10, gid::Unbreakable);
        }
        return level.setTile(Brick.x, Brick.y, 1)
            .setTile(HardBrick.x, HardBrick.y, gid::Crackable)
            .add("PlatHor", {100, 400, 60, 20}, "slow")
            .add("Bonus", {20, 20, 20, 20}, "5")
            .add("Gold", {300, 20, 20, 20}, "2")
            .add("Enemy", {80, 220, 160, 38}, "", "horg")
            .addPath("Bow", {{10, 330}, {310, 330}})
            .add("Star", {150, 560, 20, 20})
            .add("Star", {10, 560, 20, 20})
            .addPath("Bird", {{-40, 500}, {160, 540}, {360, 500}})
            .addPath("FallingStone", {{122, 398}, {130, 385}, {138, 398}})
            .add("Cloud", {-50, 300, 0, 0});
    }

    template <class Request>
    std::vector<wire::Object> takeSent() {
        return opponent->takeCommands(Request::RequestId);
    }

    // Matches a sent object by the fields that the expected request has set, and ignores further
    // ones, so a test names only what it cares about. A request without fields would therefore
    // match anything. The request is built once and captured by value, because the matcher
    // outlives the temporary passed in.
    static auto Says(const sf::IRequest& request) {
        return Truly([expected = request.build()](const wire::Object& sent) {
            return std::ranges::all_of(
                expected->Values().getMembers(),
                [&](const wire::Member& member) { return sent[member.key] == member.value; });
        });
    }

    static int gidAt(TilePos tile) { return screen().getMap()->whatGidIs(tile); }

    /// Of those that were thrown, and not shot or dropped by a trap.
    static std::vector<Projectile*> getThrown() {
        std::vector<Projectile*> thrown;
        for (MySprite* each : screen().getProjectiles()) {
            // The list also holds sprites that are not a Projectile, for which the cast gives
            // null. Those shot by a bow are Projectiles too and are told apart by their owner's
            // kind.
            auto* projectile = dynamic_cast<Projectile*>(each);
            if (projectile && projectile->getOwner()->getKind() != ObjectKind::Bow) {
                thrown.push_back(projectile);
            }
        }
        return thrown;
    }
};

// The level

TEST_F(PlayScreenTest, ObjectsAreNumberedInTheOrderOfLoading) {
    // From seat 2 the own player has id 2, starts at x 250 and faces left, towards the other one.
    openMatch({.mode = GameMode::Pvp, .seat = 2});
    EXPECT_EQ(std::pair(me().getObjectId(), me().getDirect()), std::pair(2, NMDirect::Left));
    EXPECT_EQ(me().getPosition(), (Vec2{250, 20}));

    std::vector<std::pair<int, ObjectKind>> objects;
    for (const MySprite* object : screen().getObjects()) {
        objects.emplace_back(object->getObjectId(), object->getKind());
    }
    // Ids 4 and 5 went to the bonus and the gold, which are kept among the items, hence the gap
    // after 3. The two stars of the level yield one object, so the bird is 9 and not 10.
    EXPECT_THAT(objects, ElementsAre(Pair(3, ObjectKind::Platform), Pair(6, ObjectKind::Creature),
                                     Pair(7, ObjectKind::Bow), Pair(8, ObjectKind::Star),
                                     Pair(9, ObjectKind::Bird), Pair(10, ObjectKind::Prop)));
    // The stone's path has its upper corners at y 398, but the source ends up at y 400, the
    // underside of the platform it hangs from. Its x of 130 is the middle of 122 and 138.
    const MySprite* source = screen().getObjects().back();
    EXPECT_EQ(source->getPosition(), (Vec2{130, 400}));
    EXPECT_EQ(source->getPlatform(), screen().getObjects().front());
    // Level rectangles are given by their lower left corner, positions of items by their centre:
    // 20 plus half of 20 is 30.
    EXPECT_EQ(screen().getItems().at(0)->getPosition(), (Vec2{30, 30}));
}

TEST_F(PlayScreenTest, UnusableObjectsAreSkipped) {
    // Four of the five objects are unusable: a bonus 60 wide, a bow with a rectangle in place of a
    // path, and a bird and a stone with two points where the zoo's have three. Each costs one
    // logged error and takes no id, so the star after them still gets 3.
    useLevel(TestLevel()
                 .add("Bonus", {0, 0, 60, 20}, "5")
                 .add("Bow", {10, 100, 20, 20})
                 .addPath("Bird", {{0, 100}, {50, 100}})
                 .addPath("FallingStone", {{100, 200}, {120, 200}})
                 .add("Star", {150, 100, 20, 20}));
    beginMatch({});
    EXPECT_THAT(log.takeErrors(), AllOf(SizeIs(4), Each(HasSubstr(" line:"))));
    EXPECT_THAT(screen().getItems(), IsEmpty());
    ASSERT_THAT(screen().getObjects(), SizeIs(1));
    EXPECT_EQ(screen().getObjects().front()->getObjectId(), 3);
}

TEST_F(PlayScreenTest, AnUnplayableLevelIsReportedAndLeadsHome) {
    std::string withoutBricks = TestLevel().toTmx();
    // The replacement is as long as the quoted name it overwrites, so the file stays well-formed
    // and just lacks a layer called Map.
    withoutBricks.replace(withoutBricks.find("\"Map\""), 5, "\"Pam\"");
    const std::pair<const char*, std::string> cases[] = {
        {"../map/rock", TestLevel().toTmx()},
        {"nowhere", ""},
        {"rock", "<map"},
        {"rock", withoutBricks},
        {"rock", TestLevel().remove("Timer").toTmx()},
        {"rock", TestLevel().remove("Player").add("Player", {60, 20, 20, 32}).toTmx()},
    };
    // The cases are, in order, a name that leads out of the map folder, a level without a file, a
    // file cut off inside a tag, no brick layer, no timer, and one player start in place of two.
    // The match is abandoned in the same way for each: popup, confirmation, home, and one exit
    // message to the opponent.
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name + file.substr(file.size() * 2 / 3));
        folder.write("map/rock.tmx", file);
        // Our server makes rooms only for the levels it knows, but another might name anything.
        fillRoom({.mode = GameMode::Pvp, .seat = 2});
        openScreen({.mode = GameMode::Pvp, .seat = 2, .mapName = name});
        // A tile report comes in before the popup is awaited, so its handler must not rely on a
        // level that could be loaded.
        receive(sf::BreakTileRequest());
        ASSERT_TRUE(playUntil([] { return findNode<PopupDialog>() != nullptr; }));
        EXPECT_THAT(log.takeErrors(), Not(IsEmpty()));
        playSeconds(1);
        tap("onOkButtonPressed");
        ASSERT_TRUE(playUntil([] { return findNode<HomeScene>() != nullptr; }));
        EXPECT_THAT(opponent->take(wire::type::UserExit), SizeIs(1));
    }
}

TEST_F(PlayScreenTest, TheCameraGlidesAfterThePlayerAndStaysOnTheMap) {
    // Sixty rows make a map 1200 units high. The tile in row 57 has its top at 58 * 20 = 1160,
    // where the player is put down later on.
    useLevel(TestLevel(60).setTile(3, 57, gid::Unbreakable));
    beginMatch({});
    const Node* world = screen().getMap()->getParent();
    step();
    EXPECT_EQ(world->getPosition(), Vec2{});
    me().placeAt({70, 1160});
    step(10);
    // The camera does not jump to its target: ten steps bring it 80 units, 8 for each step.
    EXPECT_NEAR(world->getPosition().y, -80, 0.01);
    playSeconds(2);
    // The view is 480 high, so 480 - 1200 = -720 is as far as the world may move before space
    // above the map would show.
    EXPECT_EQ(world->getPosition(), (Vec2{0, 480 - 1200}));
}

// Sending

TEST_F(PlayScreenTest, Player1ReportsItsPlayerItsBricksItsCatchesAndTheObjects) {
    beginMatch({.mode = GameMode::Pvp});
    playSeconds(1);
    const auto reports = takeSent<sf::UpdatePlayerRequest>();
    // A second has 60 steps and a report goes out on about every other one, which gives 29 or 30
    // depending on where the second begins.
    EXPECT_THAT(reports, SizeIs(AllOf(Ge(29), Le(30))));
    EXPECT_THAT(
        reports.back(),
        Says(
            sf::UpdatePlayerRequest().setPlayerId(1).setAnimation(2).setX(70).setY(20).setDirection(
                2)));
    // The six are the objects proper. Bonus and gold are not among them, as catches have a message
    // of their own.
    EXPECT_THAT(takeSent<sf::UpdateObjectRequest>().back()["objects"].asArray(), SizeIs(6));

    // The jump breaks the brick overhead. HardBrick is far from player 1 and is therefore struck
    // directly through the map. Walking left from x 70 then leads into the bonus at x 30, whose
    // text "5" becomes the score read at the end.
    hitKey(Key::Up);
    playSeconds(1);
    screen().getMap()->strikeBrick(HardBrick, false);
    pressKey(Key::Left);
    playSeconds(1);
    EXPECT_THAT(takeSent<sf::BreakTileRequest>(),
                ElementsAre(Says(sf::BreakTileRequest().setX(Brick.x).setY(Brick.y))));
    EXPECT_THAT(takeSent<sf::CrackTileRequest>(),
                ElementsAre(Says(sf::CrackTileRequest().setX(HardBrick.x).setY(HardBrick.y))));
    EXPECT_THAT(takeSent<sf::UpdateItemRequest>(),
                ElementsAre(Says(
                    sf::UpdateItemRequest().setObjectId(BonusId).setType(2).setX(30).setY(30))));
    EXPECT_EQ(takeSent<sf::UpdatePlayerRequest>().back()["s"].asInt(), 5);
}

TEST_F(PlayScreenTest, AThrowLeavesFromTheWeaponAndIsAnnounced) {
    beginMatch({.mode = GameMode::Pvp, .seat = 2, .character = "Kessun"});
    playSeconds(0.1f);
    hitKey(Key::A);
    ASSERT_TRUE(playUntil([] { return !getThrown().empty(); }, 1));
    // Messages still under way have to be delivered before the opponent's list is read. It is read
    // before the direct calls of throwDart below, so that they cannot add to the one announcement
    // expected.
    flushBridge();
    EXPECT_THAT(takeSent<sf::RangedAttackRequest>(),
                ElementsAre(Says(sf::RangedAttackRequest().setPlayerId(2))));
    // None falls back on the way the player faces, which is left at seat 2. From the player at
    // (250, 20) the dart starts 28 to the left or 30 to the right, and 24 up in both cases.
    EXPECT_EQ(screen().throwDart(me(), NMDirect::None)->getPosition(), (Vec2{222, 44}));
    EXPECT_EQ(screen().throwDart(me(), NMDirect::Right)->getPosition(), (Vec2{280, 44}));
    ASSERT_TRUE(playUntil([] { return getThrown().empty(); }));
}

TEST_F(PlayScreenTest, ACreaturesThrowIsAnnouncedUnderItsOwnId) {
    using Type = sf::RangedAttackType;
    // The weapon is the text of the level object. The message has no field for creatures: the
    // object id travels as playerId, and works because players and objects share one numbering.
    for (const auto& [weapon, type] : {std::pair{"dart", Type::Dart}, {"ball", Type::Ball}}) {
        useLevel(TestLevel().add("Enemy", {140, 20, 40, 38}, weapon, "husky"));
        beginMatch({.mode = GameMode::Pvp});
        ASSERT_TRUE(playUntil([] { return !getThrown().empty(); }, 2));
        flushBridge();
        const auto announced = takeSent<sf::RangedAttackRequest>();
        ASSERT_THAT(announced, SizeIs(1));
        EXPECT_EQ(announced[0]["playerId"].asInt(), screen().getObjects().front()->getObjectId());
        EXPECT_EQ(announced[0]["type"].asInt(), static_cast<int>(type));
    }
}

TEST_F(PlayScreenTest, OnlyPlayer1DropsSpikesAndTellsNobody) {
    for (const int seat : {1, 2}) {
        beginMatch({.mode = GameMode::Pvp, .seat = seat});
        // Long enough for one spike to be found at seat 1. Seat 2 has none after the same time,
        // and no ranged attack is announced from either seat.
        playSeconds(6.5f);
        const auto spikes =
            std::ranges::count(screen().getProjectiles(), ObjectKind::Spike, &MySprite::getKind);
        EXPECT_EQ(spikes, seat == 1 ? 1 : 0) << "seat " << seat;
        flushBridge();
        EXPECT_THAT(takeSent<sf::RangedAttackRequest>(), IsEmpty());
    }
}

// Receiving

TEST_F(PlayScreenTest, Player2FollowsWhatPlayer1Reports) {
    beginMatch({.mode = GameMode::Pvp, .seat = 2});
    const MySprite* platform = screen().getObjects().front();
    const Vec2 moored = platform->getPosition();
    // Without a report from player 1 the platform stays put at seat 2, since objects are driven
    // from the other side.
    playSeconds(1);
    EXPECT_EQ(platform->getPosition(), moored);

    // The report repeats the position that the platform already has, so the movement checked below
    // can come only from the action in it.
    receive(sf::UpdateObjectRequest().addObject(
        sf::ObjectInfo().setId(PlatformId).setAction(2).setX(moored.x).setY(moored.y)));
    receive(sf::UpdatePlayerRequest().setAnimation(3).setScore(9).setX(120).setY(20));
    receive(sf::UpdateItemRequest().setObjectId(BonusId).setX(30).setY(30));
    // The order matters here. The hard brick turns to Cracked, the plain one is emptied first and
    // must stay Empty when a crack for it follows, and the tile at (0, 0) is unbreakable and stays
    // as it is.
    receive(sf::CrackTileRequest().setX(HardBrick.x).setY(HardBrick.y));
    receive(sf::BreakTileRequest().setX(Brick.x).setY(Brick.y));
    receive(sf::CrackTileRequest().setX(Brick.x).setY(Brick.y));
    receive(sf::CrackTileRequest().setX(0).setY(0));
    playSeconds(0.5f);

    EXPECT_GT(platform->getPosition().x, moored.x);
    EXPECT_NEAR(rival().getPosition().x, 120, 20);
    EXPECT_EQ(textOf("scoreLabel"), "Score: 9");
    EXPECT_FALSE(screen().getItems().front()->isVisible());
    EXPECT_EQ(std::tuple(gidAt(HardBrick), gidAt(Brick), gidAt({0, 0})),
              std::tuple(gid::Cracked, gid::Empty, gid::Unbreakable));
    // A break that was received must not be sent back, or the two clients would answer each other.
    EXPECT_THAT(takeSent<sf::BreakTileRequest>(), IsEmpty());
}

TEST_F(PlayScreenTest, AThrowIsShownAtWhoeverMadeIt) {
    using Type = sf::RangedAttackType;
    beginMatch({.mode = GameMode::Pvp, .seat = 2});
    const std::pair<int, Type> throws[] = {
        {1, Type::Dart}, {CreatureId, Type::Dart}, {CreatureId, Type::Ball}, {1, Type::Ball},
        {2, Type::Dart}, {PlatformId, Type::Ball}, {99, Type::Dart},
    };
    // Of the seven throws three are shown: a dart of player 1, and a dart and a ball of the
    // creature. Dropped are a ball from a player, a throw in the receiver's own name, one by a
    // platform and one by the unknown id 99.
    for (const auto& [id, type] : throws) {
        receive(sf::RangedAttackRequest().setPlayerId(id).setIsRight(true).setType(type));
    }
    std::vector<std::pair<int, bool>> thrown;
    for (Projectile* each : getThrown()) {
        // The bool tells a ball from a dart, as the cast gives null for the latter.
        thrown.emplace_back(each->getOwner()->getObjectId(), dynamic_cast<Ball*>(each));
        EXPECT_GT(each->getPosition().x, each->getOwner()->getPosition().x);
    }
    EXPECT_THAT(thrown,
                ElementsAre(Pair(1, false), Pair(CreatureId, false), Pair(CreatureId, true)));
}

TEST_F(PlayScreenTest, AHostileOpponentCanNeitherCrashNorStallTheMatch) {
    const Setup setup{.mode = GameMode::Pvp, .seat = 2, .opponentCharacter = "../../Nobody"};
    useLevel(makeZoo().setSeconds(12));
    fillRoom(setup);
    opponent->setRoomVariables({{sf::variable::nickname(1), "%s%n\n\n" + std::string(55, 'W')},
                                {sf::variable::medal(1), INT_MIN}});
    pumpBridge();
    openScreen(setup);

    // Plausible small numbers are mixed in with extremes, wrong types and values that are not
    // finite, so that some messages pass the first checks and reach the code behind them.
    const wire::Value values[] = {
        -1,      0,        1,     2,     3,      4,    5,        6,         7,
        8,       9,        10,    11,    14,     true, INT_MAX,  "",        160.0f,
        INT_MIN, "\xff%s", 3e38f, -1e9f, 1e-40f, NAN,  INFINITY, -INFINITY, wire::Array{}};
    const std::string commands[] = {
        sf::UpdatePlayerRequest::RequestId, sf::UpdateObjectRequest::RequestId,
        sf::UpdateItemRequest::RequestId,   sf::BreakTileRequest::RequestId,
        sf::CrackTileRequest::RequestId,    sf::RangedAttackRequest::RequestId};
    // Default seeded, so each run sends the same sequence and a failure can be repeated.
    std::minstd_rand random;
    const auto makeNonsense = [&] {
        wire::Object nonsense;
        for (const char* key : {"i", "a", "t", "b", "s", "x", "y", "d", "v", "playerId", "type"}) {
            nonsense.set(key, values[random() % std::size(values)]);
        }
        return nonsense;
    };

    // In every state of a round, and on into the next.
    opponent->setReady(1);
    // With 5 steps each, 250 bursts make 1250 steps, about 21 seconds, against a round of 12.
    for (int burst = 0; burst < 250; ++burst) {
        for (const std::string& command : commands) {
            wire::Object params = makeNonsense();
            params.set("objects", wire::Array{makeNonsense(), makeNonsense()});
            opponent->sendCommand(command, params);
        }
        pumpBridge();
        step(5);
    }
    drawFrame();
    for (const MySprite* object : screen().getObjects()) {
        // A position that has become NaN fails here as well, since it compares as not less than
        // anything.
        EXPECT_LT(object->getPosition().length(), 5000) << object->getObjectId();
    }
    EXPECT_TRUE(screen().getMap()->isNear(rival().getPosition()));
    awaitResult();
    closeResult();
    playTo(PlayScreen::State::Simulating);
    // Each also accepts an empty log. Whatever is in it must carry a line, as errors about the
    // level do.
    EXPECT_THAT(log.takeErrors(), Each(HasSubstr(" line:")));
}

TEST_F(PlayScreenTest, AbsurdReadyAndEndOfRoundMessagesChangeNothing) {
    useLevel(makeZoo().setSeconds(12));
    beginMatch({.mode = GameMode::Pvp});
    // None of these names a round in play, a result or the sender's own seat. A number of another
    // type reads as 0, which for a result is a draw, a claim that the opponent may make.
    const wire::Value rounds[] = {0,        -1,     4,   INT_MAX,        INT_MIN,       NAN,
                                  INFINITY, -3e38f, "1", wire::Array{1}, wire::Object{}};
    const wire::Value results[] = {-1, 3, INT_MAX, INT_MIN};
    const wire::Value seats[] = {1, 0, 3, INT_MIN, -INFINITY};
    std::minstd_rand random;
    const auto pickFrom = [&random](const auto& values) {
        return values[random() % std::size(values)];
    };

    // In each burst four messages pair one good field with one bad: a bad round with a result,
    // round 1 with a bad result, a bad seat with round 1, 2 or 3, and seat 2 with a bad round. The
    // 120 bursts of 4 steps take 8 of the round's 12 seconds, so it is still running afterwards
    // and ends within the 6 seconds awaited below.
    for (int burst = 0; burst < 120; ++burst) {
        opponent->sendCommand(sf::EndRoundRequest::RequestId,
                              {{"round", pickFrom(rounds)}, {"result", 1}});
        opponent->sendCommand(sf::EndRoundRequest::RequestId,
                              {{"round", 1}, {"result", pickFrom(results)}});
        opponent->sendCommand(sf::ReadyRequest::RequestId,
                              {{"playerId", pickFrom(seats)}, {"round", 1 + burst % 3}});
        opponent->sendCommand(sf::ReadyRequest::RequestId,
                              {{"playerId", 2}, {"round", pickFrom(rounds)}});
        pumpBridge();
        step(4);
    }
    EXPECT_EQ(screen().getState(), PlayScreen::State::Simulating);
    EXPECT_EQ(screen().getRound(), 1);
    EXPECT_FALSE(findNode<BattleDialog>());
    // The round still ends when its time is up.
    EXPECT_THAT(awaitResult(6), Not(IsEmpty()));
}

// Each name serves as nickname and as character name, so the lookup of a character must also cope
// with one that does not exist. Among them are UTF-8 sequences cut short, format directives,
// control characters and an empty name. The last one is built with its length, because a plain
// literal would end at the zero byte.
TEST_F(PlayScreenTest, AnOpponentsNameIsShownHoweverItIsSpelt) {
    // The server takes names of up to 64 bytes, which need not be text at all.
    const std::string names[] = {std::string(64, 'W'),
                                 std::string(21, '\xe1') + "\xba",
                                 "\xff\xfe\xfd\xfc",
                                 "\xc0\xaf../../etc/passwd",
                                 "%s%n%x%.999999d",
                                 "\t\r\n\b\x7f\x01",
                                 "",
                                 std::string("a\0b", 3)};
    const Setup setup{.mode = GameMode::Pvp, .seat = 2};
    for (const std::string& name : names) {
        // PrintToString escapes the bytes, which keeps a failure message readable.
        SCOPED_TRACE(testing::PrintToString(name));
        fillRoom(setup);
        opponent->setRoomVariables(
            {{sf::variable::nickname(1), name}, {sf::variable::characterName(1), name}});
        pumpBridge();
        openScreen(setup);
        drawFrame();
        playTo(PlayScreen::State::Simulating);
        drawFrame();
        EXPECT_TRUE(screen().getMap()->isNear(rival().getPosition()));
        EXPECT_THAT(log.takeErrors(), Each(HasSubstr(" line:")));
    }
}

} // namespace
} // namespace test
