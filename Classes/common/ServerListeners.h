#pragma once

#include "smartfox/SFListeners.h"

#include <functional>
#include <map>
#include <memory>

namespace sf {
class Bridge;
}

namespace vorlisk {

/// What one screen, view or manager wants to hear from the game server. The owner fills it once,
/// starts it when it enters the stage and stops it when it leaves; destruction stops it too.
class ServerListeners {
public:
    using ReplyHandler = std::function<void(const sf::Params& params)>;

    ServerListeners();
    ServerListeners(const ServerListeners&) = delete;
    ServerListeners& operator=(const ServerListeners&) = delete;
    ~ServerListeners() { stop(); }

    /// Hears one of the client kit's events: `on<sf::ConnectionLostListener>(...)`.
    template <class Listener>
    ServerListeners& on(const typename Listener::Callback& callback) {
        listeners_.push_back(std::make_shared<Listener>(callback));
        return *this;
    }

    /// Hears the reply to a request, or the copy of it that the server passes on.
    template <class Request>
    ServerListeners& onReply(ReplyHandler handler) {
        return onCommand(Request::RequestId, std::move(handler));
    }

    /// The same for a member function: `onReply<sf::RankRequest>(this, &Self::onRankRequest)`.
    template <class Request, class Owner>
    ServerListeners& onReply(Owner* owner, void (Owner::*handler)(const sf::Params&)) {
        return onReply<Request>(std::bind_front(handler, owner));
    }

    void start();
    void stop();

private:
    ServerListeners& onCommand(const std::string& command, ReplyHandler handler);

    sf::Bridge& bridge_;
    std::vector<std::shared_ptr<sf::IListener>> listeners_;
    std::map<std::string, ReplyHandler> replyHandlers_;
};

} // namespace vorlisk
