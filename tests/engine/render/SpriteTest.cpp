/*
 * Checks the pixels of sprites, sheet frames, nine-part sprites, animations and particles, and how
 * many draw calls the renderer needs for them. Pictures and property lists are written to the
 * test's folder first and then loaded by name. `entry` and `frame` build the text of those lists.
 * At content scale 2 a picture block of 20 pixels covers 10 points, which is one letter of
 * `drawBlocks`. The counts of draw calls belong to the last frame drawn, so they are read after
 * drawing.
 */
#include "DrawingTest.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

std::string entry(const std::string& key, const std::string& text) {
    return "<key>" + key + "</key><string>" + text + "</string>";
}

std::string frame(const std::string& name, const std::string& entries) {
    return "<key>" + name + "</key><dict>" + entries + "</dict>";
}

class SpriteTest : public DrawingTest {
protected:
    // The sheet is 60 by 60 pixels, in three rows of three blocks. Its texture is named relative
    // to the property list and not to the test's folder. The result says whether the whole sheet
    // was accepted.
    bool addSheet(const std::string& frames) {
        writePicture("sheets/sheet.png", {"rgr", "gbg", "rgw"});
        writePropertyList("sheets/sheet.plist",
                          entry("texture", "sheet.png") + frame("frames", frames));
        return spriteFrames().addSheet("sheets/sheet.plist");
    }
};

TEST_F(SpriteTest, DrawsUprightMirroredTurnedAndStretched) {
    writePicture("a.png", {"rg", "b."});
    Sprite* sprite = add(Sprite::create("a.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
    sprite->setPosition({20, 10});
    EXPECT_THAT(drawBlocks(4, 2), ElementsAre(".rg.", ".b.."));
    sprite->setRotation(90);
    // A positive rotation turns clockwise: the left column, read upwards as b and r, becomes the
    // top row.
    EXPECT_THAT(drawBlocks(4, 2), ElementsAre(".br.", "..g."));
    sprite->setRotation(0);
    sprite->setScaleX(-1);
    sprite->setContentSize({40, 20});
    // The new size doubles the width to four blocks around the same centre, and the negative scale
    // swaps left and right.
    EXPECT_THAT(drawBlocks(4, 2), ElementsAre("ggrr", "..bb"));
}

TEST_F(SpriteTest, BlendsByItsPicturesAlphaItsColorAndItsOpacity) {
    addAt(ColorLayer::create(Blue), {});
    Image* glass = Image::create(1, 1);
    glass->at(0, 0) = {Red, 128};
    addAt(Sprite::createWithTexture(Texture::create(glass)), {})->setContentSize({10, 10});
    writePicture("opaque.png", {"w"});
    addAt(Sprite::create("opaque.png"), {10, 0})->setColor(Green);
    addAt(Sprite::create("opaque.png"), {20, 0})->setOpacity(64);
    addAt(Sprite::create(), {30, 0})->setContentSize({10, 10});

    drawFrame();
    // Red at 128 of 255 leaves 127 of the blue behind it.
    EXPECT_THAT(pixelAt({5, 5}), IsColor({128, 0, 127, 255}));
    EXPECT_THAT(pixelAt({15, 5}), IsColor(Green));
    // White at opacity 64 adds 64 to each channel, while the blue beneath keeps 191, and 64 + 191
    // = 255.
    EXPECT_THAT(pixelAt({25, 5}), IsColor({64, 64, 255, 255}));
    // A sprite without a picture draws nothing, even when it has a size.
    EXPECT_THAT(pixelAt({35, 5}), IsColor(Blue));
}

TEST_F(SpriteTest, ATrimmedFrameKeepsItsSizeAndPlace) {
    ASSERT_TRUE(addSheet(frame("a.png", entry("rect", "20 20 20 40") + entry("size", "60 60") +
                                            entry("offset", "40 0"))));
    EXPECT_EQ(addAt(Sprite::createWithSpriteFrameName("a.png"), {})->getContentSize(),
              (Size{30, 30}));
    // The rectangle cuts out the sheet's middle column without its top block. The offset of 40
    // pixels moves it two blocks to the right, measured from the top left of the full 60 by 60
    // frame.
    EXPECT_THAT(drawBlocks(3, 3), ElementsAre("..b", "..g", "..."));
}

TEST_F(SpriteTest, ASheetWithABadFrameAddsNothing) {
    for (const std::string& bad :
         {std::string(), entry("rect", "0 0 20"), entry("rect", "50 0 20 20"),
          entry("rect", "0 0 -1 20"), entry("rect", "0 0 20 20") + entry("insets", "wide")}) {
        EXPECT_FALSE(addSheet(frame("a.png", entry("rect", "0 0 20 20")) + frame("b.png", bad)));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("sheets/sheet.plist")));
    }
    // The good frame came before the bad one and must still be missing, so frames may be added
    // only once the whole sheet has been read.
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("a.png"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("a.png")));
}

TEST_F(SpriteTest, AScale9SpriteKeepsItsBorders) {
    const std::string whole = entry("rect", "0 0 60 60");
    ASSERT_TRUE(
        addSheet(frame("thirds", whole) + frame("insets", whole + entry("insets", "40 0 0 40"))));
    auto* sprite = addAt(Scale9Sprite::createWithSpriteFrameName("thirds"), {});
    sprite->setContentSize({60, 40});
    // Without insets the frame is split into thirds. The corners stay 10 by 10 points, and the
    // middle row and column take up the rest: 40 across and 20 down.
    EXPECT_THAT(drawBlocks(6, 4), ElementsAre("rggggr", "gbbbbg", "gbbbbg", "rggggw"));

    sprite->updateWithSprite(Sprite::createWithSpriteFrameName("insets"));
    // The insets keep 40 pixels, or 20 points, at the left and at the bottom. The last column
    // stretches to 40 points and the top row to 20.
    EXPECT_THAT(drawBlocks(6, 4), ElementsAre("rgrrrr", "rgrrrr", "gbgggg", "rgwwww"));

    sprite->setMode(Scale9Sprite::Mode::Simple);
    sprite->setContentSize({60, 30});
    // Simple mode ignores the borders and stretches the whole picture, each block to 20 by 10
    // points.
    EXPECT_THAT(drawBlocks(6, 3), ElementsAre("rrggrr", "ggbbgg", "rrggww"));
}

TEST_F(SpriteTest, SpritesOfOneTextureAreOneCallAndThoseOffScreenNone) {
    writePicture("a.png", {"r"});
    writePicture("b.png", {"g"});
    auto* batch = add(SpriteBatch::create("a.png", 29));
    for (int i = 0; i < 1000; ++i) {
        batch->addChild(Sprite::create("a.png"));
    }
    // The view is 480 points high, so this sprite lies just above it and must cost neither a quad
    // nor a call.
    addAt(Sprite::create("b.png"), {0, 481});
    addAt(Sprite::create("a.png"), {});
    drawFrame();
    EXPECT_EQ(renderer().getStatistics().drawCalls, 1);
    // The batch's 1000 sprites and the one outside it share a call. The 29 given to the batch does
    // not limit its children.
    EXPECT_EQ(renderer().getStatistics().quads, 1001);

    // More than one call can hold, and the last one must still arrive.
    for (int i = 0; i < 4000; ++i) {
        addAt(Sprite::create("a.png"), {});
    }
    addAt(Sprite::create("a.png"), {10, 0});
    addAt(Sprite::create("b.png"), {});
    EXPECT_THAT(drawBlocks(3, 1), ElementsAre("gr."));
    // The red sprites are now 1001 + 4000 + 1 = 5002 and need two calls. The green one on top of
    // them takes the third.
    EXPECT_EQ(renderer().getStatistics().drawCalls, 3);
}

TEST_F(SpriteTest, SpritesApartShareACallAcrossOthersAndOverlappingOnesKeepTheirOrder) {
    writePicture("a.png", {"r"});
    writePicture("b.png", {"g"});
    addAt(Sprite::create("a.png"), {});
    addAt(Sprite::create("b.png"), {20, 0});
    addAt(Sprite::create("a.png"), {40, 0});
    EXPECT_THAT(drawBlocks(5, 1), ElementsAre("r.g.r"));
    // The second red sprite overlaps nothing in the green call, so it can join the first red one,
    // which is drawn earlier.
    EXPECT_EQ(renderer().getStatistics().drawCalls, 2);

    // Pictures that touch may share a pixel.
    addAt(Sprite::create("b.png"), {50, 0});
    addAt(Sprite::create("a.png"), {50, 0});
    addAt(Sprite::create("b.png"), {60, 0});
    EXPECT_THAT(drawBlocks(7, 1), ElementsAre("r.g.rrg"));
    // Green at 50 still joins the green call. Red at 50 lies over it and needs a third call, and
    // green at 60 touches that red one and needs a fourth.
    EXPECT_EQ(renderer().getStatistics().drawCalls, 4);
}

TEST_F(SpriteTest, AnAnimationShowsEachFrameForItsDelayAndEndsOnTheLast) {
    Animation::Frames frames;
    for (int i = 0; i < 3; ++i) {
        // Each frame has a texture of its own, so that its index in the list tells which one is
        // showing.
        frames.push_back(SpriteFrame::create(Texture::create(Image::create(1, 1))));
    }
    Sprite* sprite = add(Sprite::create());
    const auto play = [&](TimedAction* animate, int steps) {
        sprite->runAction(animate);
        std::string shown;
        for (int i = 0; i < steps; ++i) {
            step();
            // The digit is the frame's index. A sprite that shows none of the frames would give 3.
            shown += std::to_string(
                std::find(frames.begin(), frames.end(), sprite->getSpriteFrame()) - frames.begin());
        }
        return shown;
    };
    // The handle keeps the animation alive for the second run, after the first action is gone.
    const Handle<Animation> animation = Animation::create(frames, 0.05f, 2);
    // A delay of 0.05 seconds is three steps. The pattern lets the first frame show for two or
    // three of them, and the last frame stays after the second loop.
    EXPECT_THAT(play(action::animate(animation), 20), MatchesRegex("0?001112220001112222+"));
    EXPECT_FALSE(sprite->hasActions());
    animation->setLoops(1);
    EXPECT_THAT(play(action::animate(animation)->reverse(), 12), MatchesRegex("2?221110000+"));
}

TEST_F(SpriteTest, ParticlesFlyAddLightAndTakeTheirSystemAway) {
    writePicture("spark.png", {"w"});
    writePropertyList("burst.plist", entry("texture", "spark.png") + entry("count", "5") +
                                         entry("lifetime", "1") + entry("angle", "90") +
                                         entry("speed", "100") + entry("startSize", "10") +
                                         entry("endSize", "10") + entry("endOpacity", "1") +
                                         "<key>additive</key><true/>"
                                         "<key>colors</key><array><string>40 0 0</string></array>");
    addAt(ColorLayer::create(Blue), {});
    // The handle keeps the system alive after it has left the scene, so that its parent can still
    // be asked for.
    const Handle<ParticleSystem> system = addAt(ParticleSystem::create("burst.plist"), {50, 50});
    system->setRemoveWhenFinished(true);

    stepSeconds(0.5f);
    drawFrame();
    // At 100 points a second, half a second carries the particles 50 points up. All five lie on
    // one another, and their light adds up to 5 * 40 = 200 of red over the blue.
    EXPECT_THAT(pixelAt({50, 100}), IsColor({200, 0, 255, 255}));
    EXPECT_THAT(pixelAt({50, 50}), IsColor(Blue));
    // This makes 1.1 seconds, past the lifetime of 1, so the finished system must have removed
    // itself.
    stepSeconds(0.6f);
    EXPECT_FALSE(system->getParent());

    writePropertyList("flood.plist", entry("texture", "spark.png") + entry("lifetime", "1") +
                                         entry("count", "2000000000"));
    // A count this large has to be refused on loading, with an error that names the file.
    EXPECT_FALSE(ParticleSystem::create("flood.plist"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("flood.plist")));
}

} // namespace
} // namespace test
