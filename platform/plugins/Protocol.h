#pragma once

#include "engine/core/Object.h"
#include "plugins/Peer.h"
#include "plugins/Replies.h"

#include <memory>

namespace plugins {

/// The game's end of a plugin: it calls the methods of its peer by name. Without a peer every call
/// does nothing, and yields zero, false or the empty text.
class Protocol : public engine::Object {
public:
    ~Protocol() override;

    void connect(std::string name, std::unique_ptr<Peer> peer);
    /// Drops the peer, and whatever was waiting to hear from it.
    void disconnect();

    const std::string& getName() const { return name_; }
    Peer* getPeer() const { return peer_.get(); }

    /// The result is void, bool, int, float or std::string.
    template <class R = void>
    R call(const std::string& method, const Parameters& parameters = {}) const {
        if constexpr (std::is_void_v<R>) {
            callPeer(method, parameters, {});
        } else {
            return std::get<R>(callPeer(method, parameters, R()));
        }
    }

    void setDebugMode(bool enabled) const { call("setDebugMode", {enabled}); }

protected:
    /// The handle by which the peer answers the callback, once.
    std::int64_t wrap(Replies::Callback callback) const;

private:
    Result callPeer(const std::string& method, const Parameters& parameters, Result zero) const;

    std::string name_;
    std::unique_ptr<Peer> peer_;
};

} // namespace plugins
