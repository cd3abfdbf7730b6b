/*
 * Brings replies from the peers back to the game. Reports find a lasting listener by plugin name;
 * answers find a one-time callback by handle. The lock covers only the listeners, so the callbacks
 * and the handle counter must stay on the main thread.
 */
#include "plugins/Replies.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"

namespace plugins {

void Replies::setListener(const std::string& plugin, Listener listener) {
    const std::lock_guard lock(listenersMutex_);
    listeners_[plugin] = std::move(listener);
}

int Replies::expectAnswer(const std::string& plugin, Callback callback) {
    waiting_[++lastHandle_] = {plugin, std::move(callback)};
    return lastHandle_;
}

void Replies::forget(const std::string& plugin) {
    setListener(plugin, {});
    // An answer already queued for one of these finds no entry and is dropped.
    std::erase_if(waiting_, [&](const auto& entry) { return entry.second.plugin == plugin; });
}

void Replies::report(const std::string& plugin, int code, const std::string& message) {
    std::unique_lock lock(listenersMutex_);
    // Copied first: the listener may replace itself, or unload its plugin.
    const Listener listener = listeners_[plugin];
    lock.unlock();
    if (listener) {
        listener(code, message);
    }
}

void Replies::answer(std::int64_t handle, int code, StringMap details, std::string message) {
    engine::scheduler().runOnMainThread(
        [this, handle, code, details = std::move(details), message = std::move(message)] {
            // Taken out before it runs, so a second answer finds nothing and the callback may
            // itself ask for new answers.
            if (const auto entry = waiting_.extract(handle); entry && entry.mapped().callback) {
                entry.mapped().callback(code, details, message);
            }
        });
}

Replies& replies() {
    return engine::immortal<Replies>();
}

} // namespace plugins
