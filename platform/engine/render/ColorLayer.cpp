/*
 * Fills a node's content box with its displayed colour.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4 color) {
    return makeInitialized<ColorLayer>(
        [&](ColorLayer& layer) { return layer.initWithColor(color); });
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

// The alpha goes into the node's opacity, apart from the colour. The window's size is only a
// start: the overload with a size replaces it afterwards.
bool ColorLayer::initWithColor(Color4 color) {
    setContentSize(stage().getWindowSize());
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& nodeToWorld) {
    renderer.fillRect(nodeToWorld, {{}, getContentSize()}, getDisplayedColor());
}

} // namespace engine
