/*
 * Centres a dialog and puts a dimming layer behind it from the moment it is about to show until it
 * is about to hide.
 */
#include "interfaces/dialogs/BaseDialog.h"

#include "common/SoundManager.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Stage.h"

namespace vorlisk {
namespace {

constexpr const char* DimLayerName = "___layer";
constexpr engine::Color4 DimColor{engine::Black, 200};
constexpr int BehindTheDialog = -1;

} // namespace

bool BaseDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    setPosition(engine::stage().getWindowSize().center());
    return true;
}

void BaseDialog::onDialogWillShow() {
    Dialog::onDialogWillShow();
    auto* layer = engine::ColorLayer::create(DimColor);
    layer->setName(DimLayerName);
    getContainer()->addChild(layer, BehindTheDialog);
}

void BaseDialog::onDialogWillHide() {
    Dialog::onDialogWillHide();
    // The name is the only link to the layer added on showing; no pointer to it is kept.
    getContainer()->removeChild(getContainer()->getChildByName(DimLayerName));
}

void BaseDialog::clickAndClose() {
    playSound(sound::Button);
    // A press on an inactive dialog still clicks but does not hide it again.
    if (isActive()) {
        hide();
    }
}

} // namespace vorlisk
