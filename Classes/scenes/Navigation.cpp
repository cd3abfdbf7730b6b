#include "scenes/Navigation.h"

#include "QXDialogManager.h"
#include "common/Texts.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Stage.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScreen.h"
#include "smartfox/SFBridge.h"

namespace vorlisk {
namespace {

using engine::stage;

constexpr float ScreenFadeSeconds = 0.2f;
constexpr const char* LossWatchKey = "watch_lost_connection";
constexpr const char* LossMessageName = "lostConnectionMessage";

/// Whether the latest change of screen was a restart.
bool lastChangeWasRestart = false;

bool isRestarting() {
    return lastChangeWasRestart && stage().isScenePending();
}

void disconnectAndRestart() {
    sf::Bridge::getInstance().disconnect();
    restartAtLoadingScreen();
}

/// A change of screen would take the message away, and a waiting dialog that opens over it would
/// never close. So it is shown anew whenever things have settled with something else in front.
void keepLossMessageInFront() {
    const auto* dialogs = qx::dialog::DialogManager::getInstance()->getCurrentTree();
    if (stage().isScenePending() || dialogs->isLocked()) {
        return;
    }
    if (const auto* top = dialogs->getTopDialog(); top && top->getName() == LossMessageName) {
        return;
    }
    auto* message = PopupDialog::openNode();
    message->setName(LossMessageName);
    message->setContent(translate("connect_lost"))
        ->setResultCallback(disconnectAndRestart)
        ->show(PopupDialog::TopLevel);
}

} // namespace

void changeScreen(engine::Scene* scene) {
    if (isRestarting()) {
        scene->cleanUp();
        return;
    }
    lastChangeWasRestart = false;
    stage().replaceScene(scene, ScreenFadeSeconds);
}

void goHome() {
    changeScreen(HomeScene::createScene());
}

void restartAtLoadingScreen() {
    engine::scheduler().unschedule(&stage(), LossWatchKey);
    changeScreen(LoadingScreen::createScene());
    lastChangeWasRestart = true;
}

void reportLostConnection() {
    if (isRestarting()) {
        return;
    }
    engine::scheduler().schedule(&stage(), LossWatchKey, engine::Scheduler::EveryFrame,
                                 [](float) { keepLossMessageInFront(); });
    keepLossMessageInFront();
}

} // namespace vorlisk
