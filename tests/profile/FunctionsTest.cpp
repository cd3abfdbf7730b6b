/*
 * Checks the small helper functions for texts, level tables, geometry, dates, units and pictures,
 * mostly at their limits: extreme numbers, lines without length, broken UTF-8, missing frames. The
 * plain TEST cases call pure functions. Those on the Functions fixture need the running engine, as
 * they set the clock, build nodes or read pixels back after drawFrame.
 */
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/Pictures.h"
#include "common/Shapes.h"
#include "common/Stats.h"
#include "common/Texts.h"
#include "common/Units.h"
#include "engine/core/Clock.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/Pictures.h"
#include "support/game/GameTest.h"

#include <climits>

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;
using testing::ElementsAre;

TEST(Texts, NumbersGetThousandsSeparators) {
    // INT_MIN is here because its positive counterpart does not fit into an int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},       {999, "999"},           {1001, "1,001"},
        {-100, "-100"}, {1000000, "1,000,000"}, {INT_MIN, "-2,147,483,648"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(intToString(number), text);
    }
}

TEST(Texts, SplittingAppendsAndMayKeepEmptyPieces) {
    // Split adds to what the list already holds. With false as the last argument, "a;;b;" gives a,
    // "", b and ""; with true, empty pieces are dropped, so "" adds nothing. Each character of
    // ";," separates on its own.
    std::vector<std::string> pieces{"old"};
    Split(pieces, "a;;b;", ";", false);
    Split(pieces, "", ";", true);
    Split(pieces, "c,d;;", ";,", true);
    EXPECT_THAT(pieces, ElementsAre("old", "a", "", "b", "", "c", "d"));
}

TEST(Texts, LongNamesAreCutBetweenCodePoints) {
    EXPECT_EQ(utf8_cutString("0123456789", 10), "0123456789");
    // A text that is too long keeps two code points fewer than the limit and gets three dots: 8
    // digits for 10, and for 6 the four letters of "Ngườ", although they take seven bytes.
    EXPECT_EQ(utf8_cutString("0123456789ab", 10), "01234567...");
    EXPECT_EQ(utf8_cutString("Người chơi giỏi", 6), "Ngườ...");
    EXPECT_EQ(utf8_cutString("abc", 0), "...");
    EXPECT_EQ(utf8_cutString("\x80\x80\xff\xfe\xf0zzz", 4), "\x80\x80\xff\xfe...");
    EXPECT_EQ(strbase64Decode(strbase64Encode("Việt")), "Việt");
    EXPECT_EQ(strbase64Decode("not base64!"), "");
}

TEST(Stats, LevelsOutsideATableTakeItsEnds) {
    EXPECT_EQ(getAttSpeed(0), 2.0f);
    EXPECT_EQ(getAttSpeed(7), 2.0f / 3.0f);
    EXPECT_EQ(getSpeedSkill(3), 23.2f);
    EXPECT_EQ(getDefense(INT_MIN), 1);
    EXPECT_EQ(getDefense(INT_MAX), 40);
    EXPECT_EQ(randomFromMinToMax(9, 4), 4);
}

TEST(Shapes, DegenerateLinesGiveNumbers) {
    // The line is 5 long, so its direction is (0.6, 0.8). Ten further from its end gives (3 + 6, 4
    // + 8). A line without length has no direction and gives its end.
    EXPECT_EQ(PointFromEndOfLine({0, 0}, {3, 4}, 10), (Vec2{9, 12}));
    EXPECT_EQ(PointFromEndOfLine({2, 2}, {2, 2}, 10), (Vec2{2, 2}));
    EXPECT_NEAR(angleFromLine({0, 0}, {-5, 0}), 0, 1e-4);
    EXPECT_NEAR(angleFromLine({0, 0}, {5, 5}), 135, 1e-4);
    EXPECT_EQ(angleFromLine({1, 1}, {1, 1}), 90);
    EXPECT_NEAR(angleBird({0, 0}, {5, 5}), 315, 1e-4);
    EXPECT_EQ(findSide(0, 0, 1, 0, 5, -2), -1);
}

TEST(Shapes, PolygonsIntersectOnlyWhereEdgesCross) {
    const auto square = [](float x, float y, float side) {
        return Polygon{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    };
    EXPECT_TRUE(polygonsIntersect(square(0, 0, 10), square(5, 5, 10)));
    // Touching in one corner does not count as crossing, and neither does lying wholly inside, as
    // in the next case.
    EXPECT_FALSE(polygonsIntersect(square(0, 0, 10), square(10, 10, 10)));
    EXPECT_FALSE(polygonsIntersect(square(0, 0, 10), square(2, 2, 2)));
    EXPECT_FALSE(polygonsIntersect({}, square(0, 0, 10)));
    // The rectangles overlap by 2 across but miss each other by 2 in height, so a negative size
    // tells that they do not meet.
    EXPECT_EQ(RectIntersection({0, 0, 10, 10}, {8, 12, 10, 10}), Rect(8, 12, 2, -2));
}

TEST(Shapes, CurvesPassThroughTheirMiddle) {
    // At half way the points weigh 1/4, 1/2 and 1/4, which gives (2 + 2, 4). With 0 as the fourth
    // argument the curve is at its end at once.
    EXPECT_EQ(getQuadBezier({0, 0}, {4, 8}, {8, 0}, 10, 0.5f), (Vec2{4, 4}));
    EXPECT_EQ(getQuadBezier({0, 0}, {4, 8}, {8, 0}, 0, 0.5f), (Vec2{8, 0}));
    EXPECT_EQ(getCubicBezier({0, 0}, {0, 8}, {8, 8}, {8, 0}, 10, 0.5f), (Vec2{4, 6}));
}

using Functions = GameTest;

TEST_F(Functions, DatesAreLocalAndRollOver) {
    using namespace std::chrono;
    // POSIX turns the sign round: "UTC-7" is seven hours ahead of UTC. So 20:30 on 30 December is
    // 03:30 on the 31st here, and 20:29:59 plus a whole day are left until the end of 1 January.
    setenv("TZ", "UTC-7", 1);
    tzset();
    wallClock::set(sys_days(2024y / December / 30) + 20h + 30min);
    EXPECT_EQ(dateNowToInt(), 20241231);
    EXPECT_EQ(dateNextToInt(), 20250101);
    EXPECT_EQ(diffIntDate(20240301, 20240228), -2);
    EXPECT_EQ(lastSecondOfDate(20250101), "44:29:59");
    EXPECT_EQ(lastSecondOfDate(20241230), "");
}

TEST_F(Functions, UnitsAndSpacesConvertBothWays) {
    EXPECT_EQ(convertPointToPixel(10), 20);
    EXPECT_FLOAT_EQ(convertDpToPoint(convertPointToDp(10)), 10);

    Node* outer = add(Node::create());
    Node* inner = Node::create();
    outer->addChild(inner);
    outer->setRotation(30);
    outer->setScale(2);
    inner->setRotation(5);
    inner->setScale(4);
    // Rotations add up along the parents: 1 + 5 + 30. Up to outer its own 30 is left out. Scales
    // multiply instead, so 16 in the world is 16 / (2 * 4) in the node.
    EXPECT_EQ(convertToWorldRotation(inner, 1), 36);
    EXPECT_EQ(convertToAncestorRotation(inner, outer, 1), 6);
    EXPECT_EQ(convertToNodeRotation(inner, 36), 1);
    EXPECT_EQ(convertToAncestorScale(inner, outer, 1), 4);
    EXPECT_EQ(convertToNodeScale(inner, 16), 2);
}

TEST_F(Functions, AnAvatarIsRoundAndAnythingElseIsNoAvatar) {
    constexpr Color4 Red(255, 0, 0, 255);
    Image* image = Image::create(4, 4);
    std::ranges::fill(image->getPixels(), Red);
    ASSERT_TRUE(image->savePng(folder.getPath() / "red.png"));
    Node* placeholder = Node::create();
    placeholder->setPosition({100, 100});

    add(getAvatarFromString(strbase64Encode(folder.read("red.png")), placeholder));
    drawFrame();
    // This point is 30 from the middle and the next one about 40, so only a round picture covers
    // the first and not the second.
    EXPECT_EQ(pixelAt({130, 100}), Red);
    EXPECT_NE(pixelAt({128, 128}), Red);
    // This text decodes well but is no picture, while "?" below is not even base64.
    EXPECT_FALSE(getAvatarFromString(strbase64Encode("no picture"), placeholder));
    EXPECT_FALSE(getSpriteFromBase64("?"));
}

TEST_F(Functions, ADimLeavesItsHoleClear) {
    spriteFrames().addSheet("play_packer.plist");
    add(ColorLayer::create(White));
    for (const auto dimWithHole : {getDimWithRectHole, getDimWithCircleHole}) {
        Node* dim = add(dimWithHole({160, 240, 120, 60}));
        drawFrame();
        // The point is 50 to the right of {160, 240}, within half the width of 120. The next one
        // is 50 above, beyond half the height of 60, where white is dimmed to 75.
        EXPECT_EQ(pixelAt({210, 240}), Color4(White));
        EXPECT_NEAR(pixelAt({160, 290}).r, 75, 1);
        // Without this the second dim would be drawn over the first.
        dim->removeFromParent();
    }
}

TEST_F(Functions, AnAnimationLacksOnlyWhatIsMissing) {
    // An unknown key and a known one whose sheet is not loaded both give an empty animation
    // instead of null, with one error each.
    EXPECT_TRUE(createAnimation("no_such_key")->getFrames().empty());
    EXPECT_TRUE(createAnimation("coin")->getFrames().empty());
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("createAnimation"), AssertionIn("createAnimation")));
    spriteFrames().addSheet("anim_coin.plist");
    EXPECT_EQ(createAnimation("coin")->getFrames().size(), 10u);
}

TEST_F(Functions, ANameThatIsNotUtf8CanBeDrawn) {
    Label* label = add(createLabel(14));
    label->setString(utf8_cutString("ab\xff\xc3\x28\xf0\x9f rest of it", 8));
    drawFrame();
    EXPECT_GT(label->getContentSize().width, 0);
}

} // namespace
} // namespace test
