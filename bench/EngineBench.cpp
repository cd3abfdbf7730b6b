/*
 * Measures the engine on a headless stage under two loads of 1,000 nodes each: drawing sprites
 * that share one texture, and stepping nodes that run endless actions. `showCrowd` builds the
 * scene for both and makes it current before any timing starts. Each benchmark then times only its
 * loop and clears the stage, which they share, for whatever runs next.
 */
#include "Figures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/HeadlessView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int NodeCount = 1000;

// The variable exists for its initialiser, which sets the target at program start. The text has to
// match the benchmark's name and its counter's name.
const bool SpritesInOneCall = bench::setTarget("ThousandSprites/draw calls", bench::atMost(1));

/// Puts a scene of so many nodes, strewn over the window, on a headless stage.
void showCrowd(const std::function<Node*(int index)>& makeNode) {
    // The stage outlives a benchmark, so only the first one to run has to give it a view.
    if (!stage().getView()) {
        stage().setView(std::make_unique<HeadlessView>(Size{640, 960}));
    }
    Scene* scene = Scene::create();
    for (int index = 0; index < NodeCount; ++index) {
        Node* node = makeNode(index);
        node->setPosition(stage().getWindowSize().at({randomUnit(), randomUnit()}));
        scene->addChild(node);
    }
    stage().replaceScene(scene);
    stage().step();
}

void ThousandSprites(benchmark::State& state) {
    constexpr int Frames = 8;
    constexpr int FramePixels = 32;
    stage().setContentScale(2);
    Image* picture = Image::create(Frames * FramePixels, FramePixels);
    std::ranges::fill(picture->getPixels(), Color4{255, 200, 40, 200});
    Texture* sheet = Texture::create(picture);
    showCrowd([&](int index) {
        // The operators group from the left: index 11 gives 11 % 8 * 32 = 96, the fourth frame of
        // the 256 by 32 sheet.
        const Rect frame(index % Frames * FramePixels, 0, FramePixels, FramePixels);
        return Sprite::createWithSpriteFrame(make<SpriteFrame>(sheet, SpriteFrame::Layout{frame}));
    });

    const auto drawFrame = [] {
        stage().draw();
        renderer().finish();
    };
    // The first frame makes the context and compiles the shaders.
    drawFrame();
    for (auto _ : state) {
        drawFrame();
    }
    state.SetLabel("a frame of 1,000 sprites of one sheet");
    state.counters["sprites drawn"] = renderer().getStatistics().quads;
    state.counters["draw calls"] = renderer().getStatistics().drawCalls;
    stage().clear();
}
// Real time also counts what this thread spends waiting, which its CPU time would leave out.
BENCHMARK(ThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void ThousandActions(benchmark::State& state) {
    using namespace engine::action;
    showCrowd([](int) {
        Node* node = Node::create();
        // The two moves cancel out, so the crowd stays in place however many steps are run.
        node->runAction(
            forever(sequence({easeOut(moveBy(0.5f, {0, 10})), easeIn(moveBy(0.5f, {0, -10}))})));
        node->runAction(forever(rotateBy(1, 90)));
        return node;
    });
    for (auto _ : state) {
        stage().step();
    }
    state.SetLabel("a step of 1,000 nodes with two actions each");
    stage().clear();
}
BENCHMARK(ThousandActions)->Unit(benchmark::kMicrosecond);

} // namespace
