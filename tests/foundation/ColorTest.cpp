/*
 * Checks colours by drawing real frames and reading pixels back: the colour-adjusting sprite, the
 * blur programs, the image blur, screen captures, and the button that turns grey and zooms. The
 * fixture writes a plain orange picture to disk, the tests build nodes from it at the centre of
 * the frame, and expected values are worked out beside each check. The button tests extend the
 * same fixture and add touches and elapsed time.
 */
#include "QXBlurProgram.h"
#include "QXButtonEx.h"
#include "QXCreateInstance.h"
#include "QXDialog.h"
#include "QXImageUtils.h"
#include "QXShaderManager.h"
#include "QXTentBlur.h"
#include "engine/core/Random.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/HeadlessView.h"
#include "engine/render/ProgramCache.h"
#include "support/EngineTest.h"
#include "support/PlainPictures.h"

namespace test {
namespace {

using engine::Color4;
using engine::Image;
using engine::TouchPhase;
using engine::Vec2;
using qx::Scale9SpriteWithHsv;
using qx::detail::ButtonEx;
using testing::ElementsAre;
using testing::HasSubstr;

// In points. The frame has two pixels to a point, so code that reads the frame directly finds this
// spot at pixel (320, 480).
constexpr Vec2 Center{160, 240};
constexpr Color4 Orange{200, 100, 50, 255};
/// Orange's luminance.
constexpr Color4 OrangeAsGrey{127, 127, 127, 255};

// Rounds to the nearest level. The level must lie between 0 and 255, since the cast to eight bits
// would wrap anything beyond.
Color4 grey(double level) {
    const auto channel = static_cast<std::uint8_t>(std::lround(level));
    return {channel, channel, channel, 255};
}

// Draws a fresh frame first, so whatever a test changed just before the call is in the pixel it
// gets.
Color4 drawCenter() {
    drawFrame();
    return pixelAt(Center);
}

class ColorTest : public EngineTest {
protected:
    ColorTest() { makePlainImage(100, 100, Orange)->savePng(folder.getPath() / "orange.png"); }

    template <class T>
    T* addAtCenter(T* node) {
        node->setPosition(Center);
        return add(node);
    }
};

TEST_F(ColorTest, TheHsvProgramChangesWhatIsDrawn) {
    // The channels can be worked by hand from a luminance of 127. Half a turn takes red from 200
    // to 2 * 127 - 200 = 54. A brightness of -0.2 takes 0.2 * 255 = 51 from each channel, and
    // blue, at 50, stops at 0.
    const struct {
        float hue, saturation, brightness, contrast;
        Color4 drawn;
    } cases[] = {
        {0, 1, 0, 1, Orange},
        {360, 1, 0, 1, Orange},
        {0, 0, 0, 1, OrangeAsGrey},
        // Half a turn mirrors each channel about the luminance.
        {180, 1, 0, 1, {54, 154, 204, 255}},
        {77, 0, 0, 1, OrangeAsGrey},
        {0, 1, -0.2f, 1, {149, 49, 0, 255}},
        // Contrast comes last.
        {0, 1, 0.3f, 0, grey(128)},
    };
    auto* sprite = addAtCenter(Scale9SpriteWithHsv::create("orange.png"));
    // Another program is put on first. The opening case still expects plain orange, so the sprite
    // has to return to its own program once its values are set.
    sprite->setProgramState(engine::programs().getGrayscale());
    for (const auto& each : cases) {
        sprite->setHue(each.hue);
        sprite->setSaturation(each.saturation);
        sprite->setBrightness(each.brightness);
        sprite->setContrast(each.contrast);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case.
        EXPECT_THAT(drawCenter(), IsColor(each.drawn)) << "case " << &each - cases;
    }
    // The last case already left the contrast at 0 and was drawn, so there is no change for
    // updateMatrix to take up.
    sprite->setContrast(0);
    EXPECT_FALSE(sprite->updateMatrix());
}

TEST_F(ColorTest, BrighteningLeavesTransparentTexelsTransparent) {
    makePlainImage(8, 8, {})->savePng(folder.getPath() / "clear.png");
    addAtCenter(Scale9SpriteWithHsv::create("orange.png"));
    // Added second, so it is drawn over the orange. If brightness were added where alpha is 0, the
    // centre would turn lighter.
    addAtCenter(Scale9SpriteWithHsv::create("clear.png"))->setBrightness(0.5f);
    EXPECT_THAT(drawCenter(), IsColor(Orange));
}

TEST_F(ColorTest, ColorsSurviveTheLossOfTheContext) {
    addAtCenter(Scale9SpriteWithHsv::create("orange.png"))->setSaturation(0);
    // This frame makes the sprite draw in the first context, so the new view below really takes
    // something away. The grey afterwards needs program, texture and saturation all in place
    // again.
    drawFrame();
    engine::stage().setView(std::make_unique<engine::HeadlessView>(NormalFrame));
    EXPECT_THAT(drawCenter(), IsColor(OrangeAsGrey));
}

TEST_F(ColorTest, ShaderMistakesAreReported) {
    auto& shaders = *qx::ShaderManager::getInstance();
    qx::createHsvProgramState();
    // The name is taken by the call above. The empty sources must be refused without harm to the
    // program that is already registered, which the next check looks up.
    shaders.addShader("qx_hsv_program", "", "");
    EXPECT_NE(shaders.getProgram("qx_hsv_program"), nullptr);
    EXPECT_EQ(shaders.createProgramState("unknown"), nullptr);
    shaders.addShader("broken", engine::Program::PlainVertexSource, "nonsense");
    EXPECT_EQ(shaders.getProgram("broken"), nullptr);
    // The errors stand in the order of the calls. The broken source accounts for the last two, one
    // from compiling and one from asking for the program.
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AssertionIn("addShader"), AssertionIn("createProgramState"),
                            HasSubstr("does not compile"), AssertionIn("getProgram")));
}

TEST_F(ColorTest, TheBlurProgramsSpreadADotIntoABellAlongTheirAxis) {
    constexpr int Side = 32;
    constexpr float Sigma = 2;
    // With a sigma of 2, the bell falls from 1 at the dot to exp(-0.5), about 0.61, two texels
    // away.
    const auto bell = [](int offset) { return std::exp(-0.5 * offset * offset / (Sigma * Sigma)); };
    Image* dot = makePlainImage(Side, Side, grey(0));
    dot->at(Side / 2, Side / 2) = grey(255);
    // Makes one texel cover one pixel, so an offset in the picture is the same offset in the
    // frame.
    engine::stage().setContentScale(2);
    auto* sprite = addAtCenter(qx::createSpriteFromImage(dot));

    for (const auto& [vertical, radius, linear] : {std::tuple(false, 4, false),
                                                   {false, 4, true},
                                                   {true, 4, true},
                                                   {true, 3, true},
                                                   {true, 0, true}}) {
        const auto create =
            vertical ? qx::createVerticalBlurProgram : qx::createHorizontalBlurProgram;
        sprite->setProgramState(engine::ProgramState::create(create(Side, radius, linear, Sigma)));
        const Image& frame = drawFrame();
        // Dividing by the sum keeps the total brightness. For radius 4 the sum is about 4.9, which
        // leaves the dot at about 52 of 255; for radius 0 it is 1, and the dot stays white.
        double total = 0;
        for (int offset = -radius; offset <= radius; ++offset) {
            total += bell(offset);
        }
        // Goes one pixel past the radius on both sides, where the share is 0, to show that the
        // blur ends there.
        for (int offset = -radius - 1; offset <= radius + 1; ++offset) {
            const double share = std::abs(offset) <= radius ? bell(offset) / total : 0;
            EXPECT_THAT(frame.at(320 + (vertical ? 0 : offset), 480 + (vertical ? offset : 0)),
                        IsColor(grey(255 * share)))
                << "radius " << radius << ", offset " << offset;
        }
    }
}

TEST_F(ColorTest, TheTentBlurIsTheWeightedMeanOfWhatLiesInThePicture) {
    constexpr int Width = 37;
    constexpr int Height = 21;
    Image* noise = Image::create(Width, Height);
    std::ranges::generate(noise->getPixels(),
                          [] { return Color4(grey(engine::randomInt(0, 255)).rgb(), 9); });
    for (const int radius : {0, 3, 50}) {
        Image* blurred = Image::create(Width, Height);
        // The blur works in place, so it gets a copy and the noise stays as the source for the
        // expected mean.
        std::ranges::copy(noise->getPixels(), blurred->getPixels().begin());
        qx::image::tentBlur1D(blurred, radius, 1);

        // Radius 3 weighs offsets 0 to 4 as 4, 3, 2, 1, 0. At the corner (0, 0) each axis has just
        // the inner half, 4 + 3 + 2 + 1 = 10, so dividing by the weights actually met keeps edges
        // from darkening. Radius 50 reaches past both sides of the picture.
        const auto tent = [&](int offset) { return std::max(0, radius + 1 - std::abs(offset)); };
        for (const auto& [x, y] : {std::pair(0, 0), {18, 10}, {36, 2}, {5, 20}}) {
            double sum = 0;
            double weights = 0;
            for (int i = 0; i < Width * Height; ++i) {
                const int weight = tent(i % Width - x) * tent(i / Width - y);
                sum += weight * noise->getPixels()[i].r;
                weights += weight;
            }
            EXPECT_THAT(blurred->at(x, y), IsColor(grey(sum / weights), 1)) << radius;
        }
    }
}

TEST_F(ColorTest, CapturesShowTheSceneTheRightWayUp) {
    auto* lowerHalf = add(engine::ColorLayer::create(Orange));
    lowerHalf->setContentSize({320, 240});

    const Image* small = qx::captureScreenInPoints(0.5f);
    ASSERT_EQ(small->getHeight(), 240);
    // Scene coordinates grow upwards and image rows count downwards, so the lower half of the
    // scene has to appear in the high rows, here 230 of 240.
    EXPECT_THAT(small->at(80, 230), IsColor(Orange));
    EXPECT_EQ(small->at(80, 10).r, 0);

    engine::Handle<Image> full;
    qx::captureScreenInPixels([&](Image* image) { full = image; });
    // Made while the first request is still waiting, so its callback must not run at all.
    qx::captureScreenInPixels([](Image*) { ADD_FAILURE() << "the second request is dropped"; });
    drawFrame();
    // Drawing alone does not deliver the picture; the callback comes with the step that follows.
    EXPECT_FALSE(full);
    step();
    ASSERT_TRUE(full);
    EXPECT_THAT(full->at(320, 950), IsColor(Orange));

    // The edge between orange and black runs through the centre, so a wide blur mixes them about
    // evenly: half of (200, 100, 50), with some tolerance.
    addAtCenter(qx::captureBlurredScreenInPoints(1, 20, 1));
    EXPECT_THAT(drawCenter(), IsColor({100, 50, 25, 255}, 6));
}

// Puts one button of 100 by 100 points at the centre. A zoom scale of 0.5 is what a press adds, so
// the container grows from 1 to 1.5.
class ButtonExTest : public ColorTest {
protected:
    ButtonExTest() {
        button->setContentSize({100, 100});
        button->setZoomScale(0.5f);
    }

    float getZoom() const { return button->getContainer()->getScale(); }

    // Initialised after the base class has been constructed, which is when orange.png exists.
    ButtonEx* button = addAtCenter(ButtonEx::create("orange.png"));
};

TEST_F(ButtonExTest, ItGoesGreyWhileDisabled) {
    touch(TouchPhase::Began, Center);
    stepSeconds(0.1f);
    // Disabled in the middle of a press. The zoom is read without another step, so it has to be
    // back at 1 at once.
    button->setEnabled(false);
    EXPECT_EQ(getZoom(), 1);
    EXPECT_THAT(drawCenter(), IsColor(OrangeAsGrey));
    button->setEnabled(true);
    EXPECT_THAT(drawCenter(), IsColor(Orange));
    button->setSaturation(0);
    EXPECT_THAT(drawCenter(), IsColor(OrangeAsGrey));
}

TEST_F(ButtonExTest, APressGrowsItsChildrenAndItsTouchableArea) {
    auto* corner = engine::Node::create();
    button->addChild(corner);
    int clicks = 0;
    button->setClickListener([&](engine::Object*) { ++clicks; });
    // The button reaches 50 points from its centre at rest and 75 when pressed. A point 70 away is
    // therefore missed by the tap and hit by the release, which makes one click in all.
    const Vec2 justOutside = Center + Vec2{70, 0};
    tapAt(justOutside);

    touch(TouchPhase::Began, Center);
    stepSeconds(button->getZoomingDuration());
    // The corner lies 50 points left of and below the centre, and 50 * 1.5 = 75.
    EXPECT_EQ(corner->toWorldSpace({}), Center - (Vec2{75, 75}));
    touch(TouchPhase::Ended, justOutside);
    EXPECT_EQ(clicks, 1);

    button->setPressedActionEnabled(false);
    button->setHighlighted(true);
    EXPECT_EQ(getZoom(), 1.5f);
}

TEST_F(ButtonExTest, ItShrinksBackUnderTheDialogThatItOpened) {
    button->setClickListener([](engine::Object*) {
        qx::createInstance<qx::dialog::Dialog>()->show(qx::dialog::Dialog::TopLevel);
    });
    touch(TouchPhase::Began, Center);
    stepSeconds(0.1f);
    touch(TouchPhase::Ended, Center);
    stepSeconds(0.1f);
    // The dialog has put the button to sleep by now, so the way back to 1 may not depend on the
    // button staying awake.
    EXPECT_FALSE(button->isAwake());
    EXPECT_EQ(getZoom(), 1);
}

TEST_F(ButtonExTest, OnlyTheLastTouchCallbackIsCalledAndOnlyForARealMove) {
    std::vector<Vec2> moves;
    // Setting the moved callback below replaces this one, so the touch that begins must not reach
    // it.
    button->setTouchBeganCallback([](auto*, auto*) { ADD_FAILURE(); });
    button->setTouchMovedCallback(
        [&](engine::Touch* moved, engine::Event*) { moves.push_back(moved->getDelta()); });
    touch(TouchPhase::Began, Center);
    // Reported at the place where the touch already is. Its delta is zero, and no callback
    // follows.
    touch(TouchPhase::Moved, Center);
    touch(TouchPhase::Moved, Center + Vec2{3, 0});
    touch(TouchPhase::Ended, Center);
    EXPECT_THAT(moves, ElementsAre(Vec2{3, 0}));
}

TEST_F(ButtonExTest, ACloneKeepsItsDurationAndIsFreedWithAZoomPending) {
    button->setZoomingDuration(2);
    step();
    const std::size_t liveBefore = engine::Object::getLiveCount();
    auto& clone = dynamic_cast<ButtonEx&>(*button->clone());
    EXPECT_EQ(clone.getZoomingDuration(), 2);
    clone.setHighlighted(true);
    // Nobody owns the clone, so this step has to free it although its two-second zoom has hardly
    // begun. A pending zoom that held a reference would keep the count up.
    step();
    EXPECT_EQ(engine::Object::getLiveCount(), liveBefore);
}

} // namespace
} // namespace test
