#pragma once

#include "client-kit/Requests.h"
#include "client-kit/SFSEvent.h"
#include "smartfox/SFListener.h"
#include "smartfox/SFRequest.h"
#include "smartfox/SFTypes.h"
#include "smartfox/utils/SFBiMap.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Sfs2X {
class SmartFox;
}

namespace sf {

class RoomManager;

/// The one gateway to the game server. It sends requests, and pumps what the server says to the
/// listeners on the main thread. The sends may also be called from the match's send task.
class Bridge {
public:
    /// The server's messages reach the listeners in batches, this far apart.
    static constexpr float PumpSeconds = 0.625f;
    static constexpr float KeepAliveSeconds = 2.0f;

    static Bridge& getInstance();

    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    void initialize();
    void deinitialize() {}

    const boost::shared_ptr<Sfs2X::SmartFox>& getClient() const { return client_; }
    /// Null before `initialize`.
    RoomManager* getRoomManager() { return roomManager_.get(); }
    /// The last measured round trip in milliseconds, or -1 before the first.
    int getLatency() const { return latency_; }

    /// Where `connect` goes from now on, in place of the server that the build names.
    void setServerAddress(const std::string& host, int port);

    void connect();
    void disconnect();
    void logIn(const std::string& name = "", const std::string& password = "");
    void logOut();

    /// A send while not connected is dropped.
    void sendRequest(const IRequest& request);
    /// A raw command, which carries no sequence number.
    void sendRequest(const std::string& command, const Params& params);
    void sendRequest(const boost::shared_ptr<Sfs2X::Requests::IRequest>& request);
    void setRoomVariables(const RoomVariableList& variables, const RoomPtr& room);
    void setUserVariables(const Sfs2X::Entities::Variables::UserVariableList& variables);

    /// Listeners of one type are called in the order in which they were added. Both return
    /// whether they changed anything, and both may be called from a listener.
    bool addListener(const std::shared_ptr<IListener>& listener);
    bool removeListener(const std::shared_ptr<IListener>& listener);

    /// Hands one of the kit's events to the listeners of the type that the tag stands for.
    void onEvent(int tag, const Sfs2X::Core::EventParams& params);

private:
    using Listeners = std::vector<std::shared_ptr<IListener>>;

    Bridge();
    ~Bridge();

    void pump();
    void keepAlive();

    bool initialized_ = false;
    std::string host_;
    int port_;
    boost::shared_ptr<Sfs2X::SmartFox> client_;
    std::mutex sendMutex_;
    std::unique_ptr<RoomManager> roomManager_;
    BiMap<Sfs2X::Core::EventType> eventTypes_;
    std::map<Sfs2X::Core::EventType, Listeners> registry_;
    int latency_ = -1;
};

} // namespace sf
