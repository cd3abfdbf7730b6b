#include "common/ServerListeners.h"

#include "smartfox/SFBridge.h"

namespace vorlisk {

// Reaching the bridge here makes it older than any static that holds listeners, so it dies later.
ServerListeners::ServerListeners() : bridge_(sf::Bridge::getInstance()) {}

ServerListeners& ServerListeners::onCommand(const std::string& command, ReplyHandler handler) {
    if (replyHandlers_.empty()) {
        on<sf::ExtensionResponseListener>([this](const auto& received, const auto& params) {
            if (const auto found = replyHandlers_.find(received); found != replyHandlers_.end()) {
                // Copied first: the handler may destroy its owner.
                const ReplyHandler copy = found->second;
                copy(params);
            }
        });
    }
    replyHandlers_[command] = std::move(handler);
    return *this;
}

void ServerListeners::start() {
    for (const auto& listener : listeners_) {
        bridge_.addListener(listener);
    }
}

void ServerListeners::stop() {
    for (const auto& listener : listeners_) {
        bridge_.removeListener(listener);
    }
}

} // namespace vorlisk
