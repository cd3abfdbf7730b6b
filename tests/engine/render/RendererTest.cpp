/*
 * Draws small scenes and compares the pixels, to check clipping, stencils, shader programs, render
 * textures and the recovery of a lost context. Most scenes are made of blocks of 10 points, which
 * `drawBlocks` draws and returns as rows of letters from top to bottom. The helpers nest a node in
 * a clip within one expression. Nodes are drawn in the order in which they were added, so a later
 * one covers an earlier one.
 */
#include "engine/render/Renderer.h"

#include "DrawingTest.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/HeadlessView.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeNode.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

class RendererTest : public DrawingTest {
protected:
    // Returns the parent and not the child, so that calls can be nested.
    static Node* holding(Node* parent, Node* child) {
        parent->addChild(child);
        return parent;
    }

    // The shape only says where the children may show: inside it, or outside it when inverted.
    static ClippingNode* stencilOf(const Rect& rect, bool inverted = false) {
        ShapeNode* shape = ShapeNode::create();
        shape->addRect(rect);
        ClippingNode* clip = ClippingNode::create(shape);
        clip->setInverted(inverted);
        return clip;
    }

    // The listener keeps a reference to the counter, which therefore has to live as long as the
    // running scene can still get the event.
    void count(const char* event, int& counter) {
        events().addListener(make<CustomListener>(event, [&counter](auto&) { ++counter; }),
                             stage().getRunningScene());
    }
};

TEST_F(RendererTest, NothingTouchesGlUntilAFrameIsDrawn) {
    writePicture("a.png", {"r"});
    add(Sprite::create("a.png"))->setProgramState(programs().getGrayscale());
    step();
    // Creating the sprite, its texture and its program leaves the context unmade. The first drawn
    // frame makes it.
    EXPECT_EQ(GlWindow::getCurrentContext(), 0);

    int frames = 0;
    count(AfterDrawEvent, frames);
    drawFrame();
    EXPECT_NE(GlWindow::getCurrentContext(), 0);
    EXPECT_EQ(frames, 1);
}

TEST_F(RendererTest, AFadeGoesThroughBlackBeneathTheOverlay) {
    add(ColorLayer::create(Red));
    stage().getOverlay().addChild(ColorLayer::create(Blue, {10, 10}));
    stage().replaceScene(Scene::createWith(ColorLayer::create(Green)), 1);
    for (const Color3 expected : {Color3{128, 0, 0}, Black, Color3{0, 128, 0}, Green}) {
        // Four rounds of 15 steps make up the fade's one second. At a quarter red is half dark, at
        // half all is black, at three quarters green is half bright, and at the end it is full.
        step(15);
        drawFrame();
        EXPECT_THAT(pixelAt({100, 100}), IsColor(expected));
        EXPECT_THAT(pixelAt({5, 5}), IsColor(Blue));
    }
}

TEST_F(RendererTest, RectangleClipsNestAndEnd) {
    auto* outer = addAt(ClippingRectangleNode::create({0, 0, 30, 20}), {10, 0});
    outer->addChild(
        holding(ClippingRectangleNode::create({20, 10, 90, 90}), ColorLayer::create(Red)));
    outer->addChild(ColorLayer::create(Green, {10, 90}));
    addAt(ColorLayer::create(Blue, {10, 10}), {40, 20});
    // The outer clip covers x 10 to 40 and y 0 to 20. The inner one starts at (30, 10), so red
    // keeps the single block that both allow. Blue comes after the clips and is not cut.
    EXPECT_THAT(drawBlocks(5, 3), ElementsAre("....b", ".g.r.", ".g..."));
    outer->setClippingEnabled(false);
    // Switching off the outer clip leaves the inner one at work, so red still starts at (30, 10).
    EXPECT_THAT(drawBlocks(5, 3), ElementsAre(".g.rb", ".g.rr", ".g..."));
}

TEST_F(RendererTest, StencilsNestInvertAndLeaveNoTrace) {
    Node* outer = add(stencilOf({0, 0, 30, 30}));
    outer->addChild(holding(stencilOf({10, 10, 90, 10}, true), ColorLayer::create(Red)));
    outer->addChild(holding(stencilOf({20, 0, 90, 10}), ColorLayer::create(Green)));
    add(holding(stencilOf({40, 0, 10, 30}), ColorLayer::create(Blue)));
    // Red fills the outer 30 by 30 except for the middle row from x = 10 on, which the inverted
    // stencil cuts out. Green keeps the one block where its stencil meets the outer one. Blue
    // shows that nothing of the earlier stencils is left behind.
    EXPECT_THAT(drawBlocks(5, 3), ElementsAre("rrr.b", "r...b", "rrg.b"));
}

TEST_F(RendererTest, AStencilMayBeACircleOrAPicturesSolidPart) {
    ShapeNode* circle = ShapeNode::create();
    // A block's centre 20 points away along an axis lies within the radius of 21. One that is 10
    // across and 20 up is 22.4 away and stays black.
    circle->addCircle({25, 25}, 21, 32);
    Node* round = add(holding(ClippingNode::create(circle), ColorLayer::create(Red)));
    EXPECT_THAT(drawBlocks(5, 5), ElementsAre("..r..", ".rrr.", "rrrrr", ".rrr.", "..r.."));
    round->removeFromParent();

    writePicture("shape.png", {"w.", "ww"});
    Sprite* shape = Sprite::create("shape.png");
    shape->setPosition({10, 10});
    auto* clip = add(ClippingNode::create(shape));
    clip->addChild(ColorLayer::create(Green));
    EXPECT_THAT(drawBlocks(3, 2), ElementsAre("gg.", "gg."));
    // Without a threshold the sprite's whole rectangle counts as stencil. With 0.5 its clear
    // corner no longer does.
    clip->setAlphaThreshold(0.5f);
    EXPECT_THAT(drawBlocks(3, 2), ElementsAre("g..", "gg."));
}

TEST_F(RendererTest, EachNodeDrawsWithItsOwnProgramAndUniforms) {
    writePicture("a.png", {"g"});
    Program* program = Program::create(Program::PlainVertexSource, R"(
        uniform mediump float u_red;
        void main() { gl_FragColor = vec4(u_red, 0.0, 0.0, 1.0); }
    )");
    for (const float red : {0.2f, 0.4f}) {
        ProgramState* state = ProgramState::create(program);
        // Both states share one program, so the uniform has to be set again for each node's draw.
        // Otherwise both sprites would show the same red.
        state->setUniformCallback(
            "u_red", [red](Program& used, const std::string& name) { used.setUniform(name, red); });
        addAt(Sprite::create("a.png"), {red * 50, 0})->setProgramState(state);
    }
    addAt(Sprite::create("a.png"), {})->setProgramState(programs().getGrayscale());

    drawFrame();
    // Pure green turns into a grey of 182, about 0.71 of 255. The reds are 0.2 * 255 = 51 and 0.4
    // * 255 = 102.
    EXPECT_THAT(pixelAt({5, 5}), IsColor({182, 182, 182, 255}));
    EXPECT_THAT(pixelAt({15, 5}), IsColor({51, 0, 0, 255}));
    EXPECT_THAT(pixelAt({25, 5}), IsColor({102, 0, 0, 255}));
}

TEST_F(RendererTest, AProgramThatDoesNotCompileIsOneErrorAndDrawsNothing) {
    writePicture("a.png", {"g"});
    addAt(Sprite::create("a.png"), {})
        ->setProgramState(ProgramState::create(Program::create(Program::PlainVertexSource, "?")));
    addAt(Sprite::create("a.png"), {10, 0});
    // Together with `drawBlocks` this makes two frames, yet one error is expected: a failed
    // program is not reported again in every frame.
    drawFrame();
    EXPECT_THAT(drawBlocks(2, 1), ElementsAre(".g"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("does not compile")));
}

TEST_F(RendererTest, ARenderTextureHoldsAClippedTreeTheRightWayUp) {
    Node* tree = ClippingRectangleNode::create({0, 0, 20, 10});
    tree->addChild(holding(stencilOf({10, 0, 10, 20}), ColorLayer::create(Red)));
    tree->addChild(ColorLayer::create({Green, 128}, {10, 20}));
    RenderTexture* target = RenderTexture::create(40, 40);
    ASSERT_TRUE(target->draw(*tree, {20, 20}));

    const Image* image = target->readPixels();
    // The clip's 20 by 10 points fill the lower half of the 40 by 40 pixels. Image rows count from
    // the top, so row 30 lies in that half and row 10 above it.
    EXPECT_THAT(image->at(30, 30), IsColor(Red));
    EXPECT_THAT(image->at(10, 30), IsColor({Green, 128}));
    EXPECT_THAT(image->at(30, 10), IsColor({}));
    addAt(Sprite::createWithTexture(target->getTexture()), {});
    // Green at half opacity over black is a dark green that `letterOf` does not know, hence the
    // question mark.
    EXPECT_THAT(drawBlocks(2, 2), ElementsAre("..", "?r"));
}

TEST_F(RendererTest, EverythingComesBackAfterTheContextIsLost) {
    writePicture("file.png", {"r"});
    writePicture("memory.png", {"g"});
    addAt(Sprite::create("file.png"), {});
    // This texture is made from an image in memory and not by file name, so it has to be restored
    // in another way than the first.
    addAt(Sprite::createWithTexture(Texture::create(Image::createWithFile("memory.png"))), {10, 0});
    int recreations = 0;
    count(RendererRecreatedEvent, recreations);
    drawFrame();
    EXPECT_EQ(recreations, 0);

    // A new view brings a new context, in which none of the old textures or programs exist.
    stage().setView(std::make_unique<HeadlessView>(Size{320, 480}));
    EXPECT_THAT(drawBlocks(3, 1), ElementsAre("rg."));
    EXPECT_EQ(recreations, 1);
}

} // namespace
} // namespace test
