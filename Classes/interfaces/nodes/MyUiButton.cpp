/*
 * Plays the button sound when the press state turns to pressed, before the base class reacts, and
 * lets a layout loader build such buttons.
 */
#include "interfaces/nodes/MyUiButton.h"

#include "QXGenericLoader.h"
#include "common/SoundManager.h"

namespace vorlisk {

void MyUiButton::onPressStateChangedToPressed() {
    playSound(sound::Button);
    Button::onPressStateChangedToPressed();
}

MyUiButtonLoader* MyUiButtonLoader::loader() {
    return qx::createLoader<MyUiButtonLoader>();
}

engine::Node* MyUiButtonLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return MyUiButton::create();
}

} // namespace vorlisk
