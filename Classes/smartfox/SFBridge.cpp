#include "smartfox/SFBridge.h"

#include "Settings.h"
#include "client-kit/SmartFox.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "smartfox/SFListeners.h"
#include "smartfox/SFMessageCheck.h"
#include "smartfox/SFRoomManager.h"
#include "smartfox/requests/SFSessionRequests.h"
#include "smartfox/utils/SFUtils.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdint>

namespace sf {

namespace {

namespace kit = Sfs2X::Requests;
using Sfs2X::Core::SFSEvent;

constexpr char PumpKey[] = "__update";
constexpr char KeepAliveKey[] = "__keep_alive";
constexpr int LagIntervalSeconds = 3;
constexpr int LagSamples = 10;

void onKitEvent(std::uint64_t tag, boost::shared_ptr<SFSEvent> event) {
    Bridge::getInstance().onEvent(static_cast<int>(tag), event->Params());
}

/// Whatever the player needs to know also arrives as an event, so the kit's log is dropped.
void onKitLog(std::uint64_t, boost::shared_ptr<SFSEvent>) {}

} // namespace

Bridge& Bridge::getInstance() {
    static Bridge instance;
    return instance;
}

Bridge::Bridge() : host_(settings::ServerAddress), port_(settings::ServerPort) {
    engine::scheduler().schedule(this, PumpKey, PumpSeconds, [this](float) { pump(); });
    engine::scheduler().schedule(this, KeepAliveKey, KeepAliveSeconds,
                                 [this](float) { keepAlive(); });
}

Bridge::~Bridge() {
    engine::scheduler().unschedule(this, PumpKey);
    engine::scheduler().unschedule(this, KeepAliveKey);
}

void Bridge::initialize() {
    if (initialized_) {
        return;
    }
    client_ = boost::make_shared<Sfs2X::SmartFox>();
    client_->ThreadSafeMode(true);
    client_->AddLogListener(Sfs2X::SmartFox::DebugLevel, {onKitLog, 0});

    addListener(std::make_shared<ConnectionListener>([](bool) {}));
    addListener(std::make_shared<LoginListener>([this](const UserPtr&) {
        client_->EnableLagMonitor(true, LagIntervalSeconds, LagSamples);
    }));
    addListener(std::make_shared<PingPongListener>([this](int lag) { latency_ = lag; }));
    // First of its type, so that no other listener sees a message that it rejects.
    addListener(std::make_shared<ExtensionResponseListener>(checkMessage));
    roomManager_ = std::make_unique<RoomManager>(*this);
    initialized_ = true;
}

void Bridge::setServerAddress(const std::string& host, int port) {
    host_ = host;
    port_ = port;
}

void Bridge::connect() {
    client_->Connect(host_, port_);
}

void Bridge::disconnect() {
    client_->Disconnect();
}

void Bridge::logIn(const std::string& name, const std::string& password) {
    sendRequest(boost::make_shared<kit::LoginRequest>(name, password, settings::Zone));
}

void Bridge::logOut() {
    sendRequest(boost::make_shared<kit::LogoutRequest>());
}

void Bridge::sendRequest(const IRequest& request) {
    const Params params = request.build();
    params->PutInt("requestId", request.getId());
    sendRequest(request.getRequestId(), params);
}

void Bridge::sendRequest(const std::string& command, const Params& params) {
    sendRequest(boost::make_shared<kit::ExtensionRequest>(command, params));
}

void Bridge::sendRequest(const boost::shared_ptr<kit::IRequest>& request) {
    const std::lock_guard lock(sendMutex_);
    client_->Send(request);
}

void Bridge::setRoomVariables(const RoomVariableList& variables, const RoomPtr& room) {
    sendRequest(boost::make_shared<kit::SetRoomVariablesRequest>(variables, room));
}

void Bridge::setUserVariables(const Sfs2X::Entities::Variables::UserVariableList& variables) {
    sendRequest(boost::make_shared<kit::SetUserVariablesRequest>(variables));
}

bool Bridge::addListener(const std::shared_ptr<IListener>& listener) {
    const auto& type = listener->getType();
    Listeners& listeners = registry_[type];
    if (listeners.empty()) {
        const auto tag = static_cast<std::uint64_t>(eventTypes_.add(type));
        client_->AddEventListener(type, {onKitEvent, tag});
    }
    if (std::ranges::count(listeners, listener) > 0) {
        return false;
    }
    listeners.push_back(listener);
    return true;
}

bool Bridge::removeListener(const std::shared_ptr<IListener>& listener) {
    return listener && std::erase(registry_[listener->getType()], listener) > 0;
}

void Bridge::onEvent(int tag, const Sfs2X::Core::EventParams& params) {
    const Listeners& registered = registry_[eventTypes_.getKey(tag)];
    // Copied first: a listener may remove itself, or another, while it runs.
    const Listeners listeners = registered;
    try {
        for (const auto& listener : listeners) {
            if (std::ranges::count(registered, listener) > 0) {
                listener->onEvent(params);
            }
        }
    } catch (const MalformedMessage& error) {
        engine::log::warning("Dropped a message from the server: %s", error.what());
    }
}

void Bridge::pump() {
    if (initialized_) {
        client_->ProcessEvents();
    }
}

void Bridge::keepAlive() {
    if (initialized_ && client_->MySelf()) {
        sendRequest(KeepAliveRequest());
    }
}

} // namespace sf
