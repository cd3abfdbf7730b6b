/*
 * Checks the layout of labels, which needs no graphics context, and then the pixels that they
 * leave on the screen. `linesOf` reads the broken lines from the layout, and `drawnBoundsOf` draws
 * a frame and measures one colour in it. Labels stand with their bottom left corner at (40, 200)
 * unless a test moves them. The content scale is 2, so a pixel is half a point.
 */
#include "engine/render/Label.h"

#include "DrawingTest.h"
#include "engine/render/GlWindow.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

class LabelTest : public DrawingTest {
protected:
    Label* addLabel(const std::string& text, float size = 20) {
        return addAt(Label::create(text, {"fonts/Vogue-ExtraBold.ttf", size}), {40, 200});
    }

    static std::vector<std::string> linesOf(const Label* label) {
        std::vector<std::string> lines;
        for (const auto& line : label->getLayout().lines) {
            lines.push_back(line.text);
        }
        return lines;
    }

    /// The rectangle, in points, around the pixels of exactly this colour.
    static Rect drawnBoundsOf(Color3 color) {
        // Each call draws a new frame, so changes to a label show up without a separate draw.
        // Blended edge pixels differ from the colour and are not counted.
        const Image& frame = drawFrame();
        std::optional<Rect> bounds;
        for (int y = 0; y < frame.getHeight(); ++y) {
            for (int x = 0; x < frame.getWidth(); ++x) {
                if (frame.at(x, y).rgb() == color) {
                    // Image rows count from the top and points from the bottom. In a frame 960
                    // pixels high, row 959 lies at y = 0 and row 0 at 479.5.
                    const Rect pixel(x / 2.0f, (frame.getHeight() - 1 - y) / 2.0f, 0.5f, 0.5f);
                    // Starting from the first pixel found keeps the origin out of the result,
                    // which an empty rectangle might pull in.
                    bounds = bounds.value_or(pixel).united(pixel);
                }
            }
        }
        return bounds.value_or(Rect());
    }
};

TEST_F(LabelTest, ItsSizeFollowsItsTextWithoutGl) {
    Label* label = addLabel("Win");
    label->setAnchorPoint(anchor::Right);
    const Size size = label->getBoundingBox().size;
    EXPECT_NEAR(size.width, 41, 2);

    label->setString("Win\nWinner");
    EXPECT_GT(label->getContentSize().width, size.width * 1.5f);
    EXPECT_GT(label->getContentSize().height, size.height * 1.5f);
    // The anchor is the right edge, so a longer text has to grow to the left of x = 40.
    EXPECT_FLOAT_EQ(label->getBoundingBox().right(), 40);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(GlWindow::getCurrentContext(), 0);
}

TEST_F(LabelTest, WrapsAtSpacesAndThenBetweenCharacters) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"one two three", {"one two", "three"}},
        {"one two   three\n\nfour", {"one two", "three", "", "four"}},
        {"ếếếếếếếếếế", {"ếếếếếếế", "ếếế"}},
    };
    for (const auto& [text, lines] : cases) {
        Label* label = addLabel(text);
        label->setDimensions({95, 0});
        EXPECT_EQ(linesOf(label), lines);
    }
    Label* narrow = addLabel("ab");
    // Even a box too narrow for one letter gets one per line, so wrapping always moves forward.
    narrow->setDimensions({1, 0});
    EXPECT_THAT(linesOf(narrow), ElementsAre("a", "b"));
}

TEST_F(LabelTest, ShrinksIntoItsBoxOnlyWhenItMust) {
    Label* label = addLabel("Waiting for the other player to get ready");
    label->setDimensions({120, 50});
    for (const Overflow overflow : {Overflow::Shrink, Overflow::WrapAndShrink}) {
        label->setOverflow(overflow);
        EXPECT_EQ(linesOf(label).size() == 1, overflow == Overflow::Shrink);
        const Rect drawn = drawnBoundsOf(White);
        EXPECT_GT(drawn.size.width, 90);
        // Uniting the box with the drawn text leaves it unchanged only if the text lies within it.
        EXPECT_EQ(label->getBoundingBox().united(drawn), label->getBoundingBox());
    }
    label->setString("Go");
    // A text that fits returns to the full size, so shrinking must start from the size asked for
    // and not from the last one used.
    EXPECT_EQ(label->getLayout().fontSize, 20);

    label->setOverflow(Overflow::Shrink);
    label->setString("One\nline");
    // Shrink keeps a single line, so the line break becomes a space.
    EXPECT_THAT(linesOf(label), ElementsAre("One line"));
}

TEST_F(LabelTest, AlignsInItsBox) {
    Label* label = addLabel("H");
    label->setDimensions({200, 100});
    // The box spans (40, 200) to (240, 300), and text starts at its top left. The letter's centre
    // is about 8 points in from the side and 14 down from the top.
    EXPECT_LT(drawnBoundsOf(White).center().distanceTo({48, 286}), 2);
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setVerticalAlignment(VerticalAlignment::Center);
    EXPECT_LT(drawnBoundsOf(White).center().distanceTo({140, 250}), 2);
    label->setHorizontalAlignment(HorizontalAlignment::Right);
    label->setVerticalAlignment(VerticalAlignment::Bottom);
    EXPECT_LT(drawnBoundsOf(White).center().distanceTo({232, 213}), 2);
}

TEST_F(LabelTest, TheOutlineSurroundsTheLettersAndTheShadowFollowsBoth) {
    Label* label = addLabel("H", 40);
    label->setTextColor(Green);
    label->enableOutline(Red, 3);
    label->enableShadow(Blue, {5, -4});
    const Rect letters = drawnBoundsOf(Green);
    const Rect outline = drawnBoundsOf(Red);
    const Rect shadow = drawnBoundsOf(Blue);
    EXPECT_LT(outline.center().distanceTo(letters.center()), 0.5f);
    // The outline adds 3 points on both sides, so 6 to the width.
    EXPECT_NEAR(outline.size.width, letters.size.width + 6, 0.5f);
    // The letters and the outline cover part of the shadow. Only its right and bottom edges, where
    // it sticks out, can be measured.
    EXPECT_NEAR(shadow.right(), outline.right() + 5, 0.5f);
    EXPECT_NEAR(shadow.bottom(), outline.bottom() - 4, 0.5f);
}

TEST_F(LabelTest, StaysCrispAtAnyScaleAndPosition) {
    Label* label = addLabel("I", 10);
    // The fraction puts the label between pixels: 40.3 points are 80.6 pixels.
    label->setPosition({40.3f, 200.3f});
    drawFrame();
    label->setScale(8);
    // A label is painted anew once it has stopped zooming.
    drawFrame();
    const Rect stem = drawnBoundsOf(White);
    EXPECT_GT(stem.size.width, 10);
    // The probe is 1.5 pixels outside the white stem. A bitmap enlarged eight times would still be
    // grey there.
    EXPECT_THAT(pixelAt({stem.left() - 0.75f, stem.center().y}), IsColor(Black));
    EXPECT_THAT(pixelAt({stem.right() + 0.75f, stem.center().y}), IsColor(Black));
}

TEST_F(LabelTest, SurvivesBadFontsAndBadTexts) {
    folder.write("broken.ttf", "no font");
    for (const char* file : {"missing.ttf", "broken.ttf"}) {
        EXPECT_FALSE(Label::create("a", {file, 20}));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(file)));
    }
    // These bytes are not valid UTF-8: one that can never occur, lead bytes without their
    // followers, and followers without a lead.
    addLabel("\xff\xc3 \x80\x80\xe1")->setDimensions({15, 0});
    addLabel(" \n");
    addLabel(std::string(1000, 'W'));
    EXPECT_GT(drawnBoundsOf(White).size.width, 0);
}

} // namespace
} // namespace test
