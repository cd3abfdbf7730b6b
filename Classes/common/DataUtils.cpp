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
struct Claim {
    std::optional<bool> success;
    AsyncManager::Callback onAnswer;
};

Proceed claim(const std::function<void(AsyncManager::Callback)>& send,
              std::function<void()> continuation) {
    const auto claim = std::make_shared<Claim>();
    send([claim](bool success) {
        claim->success = success;
        if (claim->onAnswer) {
            claim->onAnswer(success);
        }
    });
    return [claim, continuation = std::move(continuation)] {
        if (!claim->success) {
            claim->onAnswer = beginWaiting(continuation);
        } else if (*claim->success) {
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
    return claim(
        [amount](AsyncManager::Callback reply) {
            DataManager::getInstance().addMoney(amount, std::move(reply));
        },
        std::move(continuation));
}

Proceed claimCharacter(const Character& character, std::function<void()> continuation) {
    return claim(
        [&character](AsyncManager::Callback reply) {
            CharacterManager::getInstance().addCharacter(character, std::move(reply));
        },
        std::move(continuation));
}

} // namespace vorlisk::DataUtils
