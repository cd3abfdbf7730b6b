/*
 * Scales a picture to cover the window each time it enters; one without a size keeps its scale.
 */
#include "interfaces/nodes/AutoFitBackground.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace vorlisk {

AutoFitBackground* AutoFitBackground::create(const std::string& file) {
    return qx::createInstance<AutoFitBackground>(
        [&](AutoFitBackground* background) { return background->initWithFile(file); });
}

void AutoFitBackground::onEnter() {
    Sprite::onEnter();
    const engine::Size window = engine::stage().getWindowSize();
    if (const engine::Size size = getContentSize(); size.width > 0 && size.height > 0) {
        // A 1000 by 500 picture in an 800 by 600 window takes 1.2, the larger ratio, and becomes
        // 1200 by 600.
        setScale(std::max(window.width / size.width, window.height / size.height));
    }
}

} // namespace vorlisk
