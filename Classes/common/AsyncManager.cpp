/*
 * Keeps a callback under its request's id until the reply completes it, once; an empty callback is
 * not kept.
 */
#include "common/AsyncManager.h"

#include "smartfox/SFBridge.h"

namespace vorlisk {

void AsyncManager::push(int id, Callback callback) {
    if (callback) {
        waiting_.try_emplace(id, std::move(callback));
    }
}

void AsyncManager::pop(int id, bool success) {
    // Taken out first: the callback may start another request.
    if (const auto entry = waiting_.extract(id)) {
        entry.mapped()(success);
    }
}

void AsyncManager::send(const sf::IRequest& request, Callback callback) {
    // Pushed before sending, so that a reply can't come before its callback is waiting.
    push(request.getId(), std::move(callback));
    sf::Bridge::getInstance().sendRequest(request);
}

} // namespace vorlisk
