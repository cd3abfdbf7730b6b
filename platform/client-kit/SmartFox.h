#pragma once

#include "client-kit/Entities.h"
#include "client-kit/Requests.h"
#include "client-kit/SFSEvent.h"
#include "client-kit/Transport.h"
#include "client-kit/ZoneState.h"

#include <boost/shared_ptr.hpp>

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Sfs2X {

/// A client of the game server. Its network thread only queues: users and rooms change, and events
/// are raised, inside `ProcessEvents`. `Send` may be called from any thread, and all else from the
/// one that processes the events.
class SmartFox {
public:
    static constexpr int DebugLevel = 100;
    static constexpr int WarningLevel = 300;

    explicit SmartFox(Timeouts timeouts = {}) : transport_(timeouts) {}

    /// Events always wait for `ProcessEvents`; asking for anything else is noted in the log.
    void ThreadSafeMode(bool enabled);

    /// Keeps one delegate for each type of event: the first.
    void AddEventListener(const Core::EventType& type, const Util::DelegateOneArgument& delegate);
    /// The delegate gets each "message" of that level or above, on the thread that wrote it.
    void AddLogListener(int level, const Util::DelegateOneArgument& delegate);

    /// Drops an open connection quietly. The outcome arrives as a connection event.
    void Connect(const std::string& host, int port);
    /// Raises no connection-lost event.
    void Disconnect();

    /// Never blocks. A request that cannot be sent is dropped and noted in the log.
    void Send(const boost::shared_ptr<Requests::IRequest>& request);
    /// Waits until the server has answered all that was sent; the answers are then queued.
    /// False when the time ran out first.
    bool Flush(std::chrono::milliseconds timeout) { return transport_.flush(timeout); }

    /// Delivers, in order, what has arrived since the last call.
    void ProcessEvents();

    /// Until the next logout, raises a ping-pong event every `seconds` with the average of the
    /// last `samples` round trips.
    void EnableLagMonitor(bool enabled, int seconds, int samples);

    /// The own user, or null while not logged in.
    const boost::shared_ptr<Entities::User>& MySelf() const { return zone_.getSelf(); }
    /// A client is in one room at most; null while it is in none.
    const boost::shared_ptr<Entities::Room>& JoinedRoom() const { return zone_.getJoinedRoom(); }
    Entities::RoomList GetRoomListFromGroup(const std::string& group) const;
    boost::shared_ptr<Entities::Room> GetRoomByName(const std::string& name) const;

private:
    void handle(const Arrival& arrival);
    void reportLag(std::chrono::milliseconds roundTrip);
    void raise(const Core::EventType& type, const Core::SFSEvent& event) const;
    void log(int level, const std::string& message) const;

    Transport transport_;
    ZoneState zone_;
    std::map<Core::EventType, Util::DelegateOneArgument> delegates_;
    std::vector<std::pair<int, Util::DelegateOneArgument>> logListeners_;
    /// Zero while the lag monitor is off.
    std::size_t lagSampleCount_ = 0;
    std::deque<int> lagSamples_;
};

} // namespace Sfs2X
