#include "common/DataUtils.h"

#include "common/CharacterManager.h"
#include "common/DataManager.h"
#include "interfaces/dialogs/WaitingDialog.h"

#include <memory>
#include <optional>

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

/// The server's answer to a claimed grant, which may come before or after the caller proceeds.
struct ClaimAnswer {
    std::optional<bool> success;
    /// Set once the caller proceeds before the answer has come.
    AsyncManager::Callback onArrival;
};

Proceed sendClaim(const std::function<void(AsyncManager::Callback)>& send,
                  std::function<void()> continuation) {
    const auto answer = std::make_shared<ClaimAnswer>();
    send([answer](bool success) {
        answer->success = success;
        if (answer->onArrival) {
            answer->onArrival(success);
        }
    });
    return [answer, continuation = std::move(continuation)] {
        if (!answer->success) {
            answer->onArrival = beginWaiting(continuation);
        } else if (*answer->success) {
            continuation();
        }
    };
}

} // namespace

void addMoney(int amount, std::function<void()> continuation) {
    claimMoney(amount, std::move(continuation))();
}

void addCharacter(const Character& character, std::function<void()> continuation) {
    claimCharacter(character, std::move(continuation))();
}

Proceed claimMoney(int amount, std::function<void()> continuation) {
    return sendClaim(
        [amount](AsyncManager::Callback reply) {
            DataManager::getInstance().addMoney(amount, std::move(reply));
        },
        std::move(continuation));
}

Proceed claimCharacter(const Character& character, std::function<void()> continuation) {
    return sendClaim(
        [&character](AsyncManager::Callback reply) {
            CharacterManager::getInstance().addCharacter(character, std::move(reply));
        },
        std::move(continuation));
}

} // namespace vorlisk::DataUtils
