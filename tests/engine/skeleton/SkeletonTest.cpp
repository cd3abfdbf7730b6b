/*
 * Checks skeleton figures from their files to their pixels: posing, skins, tracks, caching and
 * error reports. The fixture writes a small atlas, a skeleton and a picture into the test folder,
 * and addBar() puts a node made from them on stage. Most expectations are bounds worked out from
 * one bar of 40 by 10 on an arm at x = 20, so a moved or scaled bone shows directly in the
 * numbers. Time advances in steps of a sixtieth of a second.
 */
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace test {
namespace {

using engine::Color4;
using engine::Rect;
using engine::SkeletonNode;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr Color4 Red{255, 0, 0, 255};
constexpr Color4 Green{0, 255, 0, 255};
constexpr Color4 Blue{0, 0, 255, 255};

// The rects are x, y, width and height in pixels, counted from the top left. "trimmed" stands for
// a picture of 32 by 16 of which only an 8 by 8 part, 8 from the left, is stored.
constexpr const char* AtlasText = R"({"texture": "paint.png", "regions": {
    "red": {"rect": [0, 0, 8, 8]},
    "green": {"rect": [8, 0, 8, 8]},
    "red over blue": {"rect": [0, 0, 8, 16]},
    "trimmed": {"rect": [0, 0, 8, 8], "size": [32, 16], "offset": [8, 0]}}})";

// A bar of 40 by 10 on an arm that starts 20 to the right of the origin.
constexpr const char* SkeletonText = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [20, 0]}],
    "slots": [{"name": "bar", "bone": "arm", "picture": "bar"}, {"name": "lid", "bone": "arm"}],
    "skins": {
        "default": {"bar": {"region": "red over blue", "box": [0, 0, 40, 10]},
                    "lid": {"region": "green", "box": [0, 0, 10, 10]}},
        "trimmed": {"bar": {"region": "trimmed", "box": [0, 0, 40, 10]}}},
    "animations": {
        "slide": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0], [1, 60, 0]]}}},
        "smooth": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0, "smooth"], [1, 64, 0]]}}},
        "in": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0, "in"], [1, 64, 0]]}}},
        "out": {"duration": 1, "bones": {"arm": {"move": [[0, 0, 0, "out"], [1, 64, 0]]}}},
        "late": {"duration": 1, "bones": {"arm": {"move": [[0.5, 8, 0], [1, 64, 0]]}}},
        "turn": {"duration": 0.25, "bones": {"root": {"rotate": [[0, 0], [0.25, 90]]}}},
        "mirror": {"duration": 0, "bones": {"arm": {"scale": [[0, -1, 2]]}}},
        "vanish": {"duration": 1, "slots": {"bar": [[0.2, null], [0.5, "bar"]]}},
        "close": {"duration": 0, "slots": {"lid": [[0, "lid"]]}}}})";

MATCHER_P(IsAbout, expected, "") {
    constexpr float Tolerance = 0.01f;
    // Origin and centre together also pin down the size, since the centre lies half a size away
    // from the origin.
    return arg.origin.distanceTo(expected.origin) < Tolerance &&
           arg.center().distanceTo(expected.center()) < Tolerance;
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        folder.write("figures/bar.atlas", AtlasText);
        folder.write("figures/bar.json", SkeletonText);
        auto* image = engine::Image::create(16, 16);
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 16; ++column) {
                // Red at the top left, green at the top right and blue across the lower half,
                // matching the regions of the atlas.
                image->at(column, row) = row >= 8 ? Blue : column >= 8 ? Green : Red;
            }
        }
        image->savePng(folder.getPath() / "figures/paint.png");
    }

    SkeletonNode* addBar(float scale = 1) {
        return add(SkeletonNode::createWithFiles("figures/bar.json", "figures/bar.atlas", scale));
    }
};

TEST_F(SkeletonTest, PosesFollowTheKeys) {
    // The arm starts at 20 and a quarter of the time has passed. "slide" adds 60 / 4 = 15. Of 64,
    // "smooth" adds 10 (3t² - 2t³), "in" adds 4 (t²) and "out" adds 28 (1 - (1 - t)²). "late"
    // already holds the 8 of its first key, although that key lies at half a second. "turn" is
    // clockwise about the origin, and "mirror" flips the bar to the left of the arm at twice the
    // height.
    const struct {
        const char* animation;
        Rect afterAQuarterSecond;
    } cases[] = {
        {"slide", {35, 0, 40, 10}},
        {"smooth", {30, 0, 40, 10}},
        {"in", {24, 0, 40, 10}},
        {"out", {48, 0, 40, 10}},
        {"late", {28, 0, 40, 10}},
        {"turn", {0, -60, 10, 40}},
        {"vanish", {}},
        {"mirror", {-20, 0, 40, 20}},
    };
    // One node plays them all, so whatever one left behind would show in the next.
    auto* bar = addBar();
    for (const auto& [animation, expected] : cases) {
        bar->setAnimation(0, animation, false);
        // 15 steps are a quarter of a second: the end of "turn", and just past the key at 0.2
        // where "vanish" takes the bar away.
        step(15);
        EXPECT_THAT(bar->getPoseBounds(), IsAbout(expected)) << animation;
    }
}

TEST_F(SkeletonTest, TheScaleAppliesToBonesPicturesAndMovesButNotToTime) {
    auto* bar = addBar(0.5f);
    bar->setAnimation(0, "slide", false);
    step(30);
    // Half a second moves the arm by 30, so its x is (20 + 30) * 0.5 = 25.
    EXPECT_THAT(bar->getPoseBounds(), IsAbout(Rect{25, 0, 20, 5}));
    EXPECT_EQ(bar->getAnimationDuration("slide"), 1);
}

TEST_F(SkeletonTest, ALoopStartsOverWhileASinglePlayKeepsItsLastPose) {
    auto* looping = addBar();
    auto* single = addBar();
    looping->setAnimation(0, "slide", true);
    single->setAnimation(0, "slide", false);
    looping->setTimeScale(2);
    // 70 steps at double speed are 2.33 seconds, so the loop is a third into its third round: 20 +
    // 60 / 3 = 40. The single play passed its end at step 60 and stays at 20 + 60.
    step(70);
    EXPECT_NEAR(looping->getPoseBounds().left(), 40, 0.01f);
    EXPECT_NEAR(single->getPoseBounds().left(), 80, 0.01f);
}

TEST_F(SkeletonTest, TracksCombineAndTheHigherOneHolds) {
    auto* bar = addBar();
    // The tracks are filled from the highest down, so the result has to come from their numbers
    // and not from the order of the calls.
    bar->setAnimation(2, "late", false);
    bar->setAnimation(1, "mirror", true);
    bar->setAnimation(0, "slide", false);
    step(15);
    // "late" overrides the move of "slide" and puts the arm at 28. "mirror" only scales, so it
    // combines with that: 28 - 40 = -12. It also loops with a duration of zero, which must not
    // upset the time.
    EXPECT_THAT(bar->getPoseBounds(), IsAbout(Rect{-12, 0, 40, 20}));
}

TEST_F(SkeletonTest, PlaysOnlyWhileAwakeAndGoesOnInANewParent) {
    // Without the handle, leaving the parent would release the node.
    const engine::Handle<SkeletonNode> bar = addBar();
    bar->setAnimation(0, "slide", false);
    bar->pause();
    step(10);
    bar->removeFromParent();
    step(10);
    add(bar.get());
    step(10);
    // Only the last ten steps count, which move the arm by 10. No resume() is needed: entering the
    // new parent wakes the node.
    EXPECT_NEAR(bar->getPoseBounds().left(), 30, 0.01f);
}

TEST_F(SkeletonTest, ATrimmedPictureKeepsItsPlaceInItsBox) {
    auto* bar = addBar();
    bar->setSkin("trimmed");
    // The box stretches the full 32 by 16 picture, by 1.25 across and 0.625 up. The stored part
    // thus starts at 20 + 8 * 1.25 = 30 and measures 10 by 5. Its offset counts from the top,
    // which leaves it in the upper half.
    EXPECT_THAT(bar->getPoseBounds(), IsAbout(Rect{30, 5, 10, 5}));
}

TEST_F(SkeletonTest, DrawsItsSlotsUprightInOrderAndTintedWithOneCall) {
    auto* bar = addBar(4);
    auto* tinted = addBar(4);
    tinted->setPosition({0, 100});
    tinted->setColor({100, 255, 255});
    bar->setAnimation(0, "close", false);
    drawFrame();
    // Both nodes use the same picture, and the tint of one must not split them into two calls.
    EXPECT_EQ(engine::renderer().getStatistics().drawCalls, 1);
    // At scale 4 the bar covers x 80 to 240 and y 0 to 40, with red in its upper half. The lid
    // covers its left 40 points, so green there proves that the later slot is drawn on top.
    EXPECT_EQ(pixelAt({160, 30}), Red);
    EXPECT_EQ(pixelAt({160, 10}), Blue);
    EXPECT_EQ(pixelAt({100, 20}), Green);
    EXPECT_EQ(pixelAt({160, 130}), Color4(100, 0, 0, 255));
}

TEST_F(SkeletonTest, FilesAreReadOnceForEachScale) {
    const auto* data = addBar()->getData();
    // The data, the atlas and its picture.
    EXPECT_EQ(SkeletonNode::countCachedObjects(), 3u);
    // From here on a second read of the atlas would fail, so success shows that it came from the
    // cache.
    folder.write("figures/bar.atlas", "spoilt");
    EXPECT_NE(addBar(2)->getData(), data);
    // Another scale needs data of its own but shares the atlas and the picture, which adds one
    // object.
    EXPECT_EQ(SkeletonNode::countCachedObjects(), 4u);
    folder.write("figures/bar.json", "spoilt");
    EXPECT_EQ(addBar()->getData(), data);
}

TEST_F(SkeletonTest, AnUnknownNameIsLoggedAndChangesNothing) {
    auto* bar = addBar();
    bar->setSkin("trimmed");
    bar->setAnimation(0, "slide", false);
    EXPECT_FALSE(bar->setSkin("fur"));
    EXPECT_FALSE(bar->setAnimation(0, "dance", true));
    step(10);
    // The skin and the animation set before the failed calls are still at work: 30 for the trimmed
    // part plus 10 for ten steps.
    EXPECT_THAT(bar->getPoseBounds(), IsAbout(Rect{40, 5, 10, 5}));
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AllOf(HasSubstr("bar.json"), HasSubstr("fur")), HasSubstr("dance")));
}

TEST_F(SkeletonTest, AnEmptyNodeIsHarmlessUntilItIsGivenData) {
    auto* node = add(SkeletonNode::createWithData(nullptr));
    node->setSkin("trimmed");
    node->setAnimation(0, "slide", true);
    EXPECT_EQ(node->getAnimationDuration("slide"), 0);
    // The creation and the three calls by name leave four errors between them.
    EXPECT_THAT(log.takeErrors(), SizeIs(4));
    step();
    drawFrame();
    EXPECT_EQ(engine::renderer().getStatistics().quads, 0);

    node->initWithData(addBar()->getData());
    node->setAnimation(0, "slide", true);
    step(10);
    EXPECT_NEAR(node->getPoseBounds().left(), 30, 0.01f);
}

TEST_F(SkeletonTest, AMalformedFileIsOneErrorThatNamesItAndTheFault) {
    // Each row replaces the first occurrence of a text in one of the two files and gives a word
    // that the error must contain.
    const struct {
        std::string extension, original, spoilt, complaint;
    } cases[] = {
        {".json", R"("slots": [)", R"("slots" [)", "line 3"},
        {".json", R"("parent": "root")", R"("parent": "hip")", "hip"},
        {".json", R"("parent": "root")", R"("parent": "arm")", "parent bone"},
        {".json", R"("name": "lid")", R"("name": "bar")", "twice"},
        {".json", R"("bone": "arm")", R"("bone": "leg")", "leg"},
        {".json", R"("region": "green")", R"("region": "mauve")", "mauve"},
        {".json", R"("slots": {"lid")", R"("slots": {"hat")", "hat"},
        {".json", "[20, 0]", "[20]", "range"},
        {".json", "[20, 0]", "[1e60, 0]", "too large"},
        {".json", "[20, 0]", std::string(100000, '[') + std::string(100000, ']'), "number"},
        {".json", "[1, 60, 0]", "[-1, 60, 0]", "out of order"},
        {".json", R"(0, "in"])", R"(0, "bouncy"])", "bouncy"},
        {".json", R"("duration": 1)", R"("duration": -1)", "negative"},
        {".atlas", "[8, 0, 8, 8]", "[9, 0, 8, 8]", "outside the texture"},
        {".atlas", "[32, 16]", "[0, 0]", "outside its picture"},
        {".atlas", R"("regions")", R"("areas")", "regions"},
    };
    int count = 0;
    for (const auto& [extension, original, spoilt, complaint] : cases) {
        // A fresh name for each case keeps the cache from answering with an earlier read. The
        // files stay in "figures" so that the atlas finds its picture.
        const std::string name = engine::format("figures/case%d", ++count);
        folder.write(name + ".json", SkeletonText);
        folder.write(name + ".atlas", AtlasText);
        std::string text = folder.read(name + extension);
        // If a text no longer occurs, find() returns npos and replace() throws, so a stale row
        // cannot pass unnoticed.
        folder.write(name + extension, text.replace(text.find(original), original.size(), spoilt));

        EXPECT_FALSE(SkeletonNode::createWithFiles(name + ".json", name + ".atlas", 1)->getData());
        EXPECT_THAT(log.takeErrors(),
                    ElementsAre(AllOf(HasSubstr(name + extension), HasSubstr(complaint))));
    }
}

TEST_F(SkeletonTest, AMissingFileIsOneErrorHoweverOftenItIsAskedFor) {
    folder.write("bare.atlas", R"({"texture": "lost.png", "regions": {}})");
    for (int attempt = 0; attempt < 2; ++attempt) {
        SkeletonNode::createWithFiles("lost.json", "figures/bar.atlas", 1);
        SkeletonNode::createWithFiles("figures/bar.json", "lost.atlas", 1);
        SkeletonNode::createWithFiles("figures/bar.json", "bare.atlas", 1);
    }
    // Six attempts leave three errors, so a failure is remembered too. The last pair complains
    // about the picture alone, although its atlas also lacks the regions that the skeleton names.
    EXPECT_THAT(log.takeErrors(), AllOf(SizeIs(3), Each(HasSubstr("lost."))));
}

} // namespace
} // namespace test
