#include "common/DataUtils.h"

#include "common/CharacterManager.h"
#include "common/DataManager.h"
#include "interfaces/dialogs/WaitingDialog.h"

namespace vorlisk::DataUtils {
namespace {

using qx::dialog::Dialog;

/// Shows the waiting dialog, and gives the callback that ends the wait.
AsyncManager::Callback beginWaiting(std::function<void()> continuation) {
    const engine::Handle<Dialog> dialog = WaitingDialog::openNode();
    dialog->show(Dialog::TopLevel);
    return [dialog, continuation = std::move(continuation)](bool success) {
        const auto finish = [continuation, success](Dialog* shown) {
            if (success) {
                continuation();
            }
            shown->hide();
        };
        if (dialog->isOnStage()) {
            finish(dialog);
        } else {
            // It still waits for its turn, or its scene has gone and it will never show again.
            dialog->addDialogDidShowCallback(finish, 0);
        }
    };
}

} // namespace

void addMoney(int amount, std::function<void()> continuation) {
    DataManager::getInstance().addMoney(amount, beginWaiting(std::move(continuation)));
}

void addCharacter(const Character& character, std::function<void()> continuation) {
    CharacterManager::getInstance().addCharacter(character, beginWaiting(std::move(continuation)));
}

} // namespace vorlisk::DataUtils
