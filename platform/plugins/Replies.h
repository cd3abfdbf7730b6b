#pragma once

#include "plugins/Peer.h"

#include <functional>
#include <mutex>

namespace plugins {

/// The way back from the peers. A peer holds only a plugin's name or a callback's handle, never an
/// address, so a reply that comes late, twice or out of nowhere is simply dropped.
class Replies {
public:
    using Listener = std::function<void(int code, const std::string& message)>;
    using Callback =
        std::function<void(int code, const StringMap& details, const std::string& message)>;

    /// A plugin has one listener; this replaces it.
    void setListener(const std::string& plugin, Listener listener);
    /// Keeps a callback until it is answered, and gives its handle.
    int expectAnswer(const std::string& plugin, Callback callback);
    /// Drops the plugin's listener and its waiting callbacks.
    void forget(const std::string& plugin);

    /// From any thread. The listener runs at once, on that thread.
    void report(const std::string& plugin, int code, const std::string& message = {});
    /// From any thread. The callback runs on the main thread, on the next step.
    void answer(std::int64_t handle, int code, StringMap details = {}, std::string message = {});

private:
    struct Waiting {
        std::string plugin;
        Callback callback;
    };

    std::mutex listenersMutex_;
    std::map<std::string, Listener> listeners_;
    std::map<std::int64_t, Waiting> waiting_;
    int lastHandle_ = 0;
};

Replies& replies();

} // namespace plugins
