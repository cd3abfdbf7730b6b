/*
 * Turns what the transport has queued into changes of the zone state and into calls of delegates.
 * `ProcessEvents` takes each arrival, `handle` updates the zone first and then raises the event,
 * so a delegate already sees the new users and rooms. Requests go the other way, straight to the
 * transport, without touching the zone.
 */
#include "client-kit/SmartFox.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <numeric>

namespace Sfs2X {

using Core::SFSEvent;

void SmartFox::ThreadSafeMode(bool enabled) {
    if (!enabled) {
        log(WarningLevel, "events are only ever delivered by ProcessEvents");
    }
}

void SmartFox::AddEventListener(const Core::EventType& type,
                                const Util::DelegateOneArgument& delegate) {
    // `try_emplace` leaves an existing entry alone, so a second delegate for the same type is
    // ignored without notice.
    delegates_.try_emplace(type, delegate);
}

void SmartFox::AddLogListener(int level, const Util::DelegateOneArgument& delegate) {
    logListeners_.emplace_back(level, delegate);
}

void SmartFox::Connect(const std::string& host, int port) {
    log(DebugLevel, "connecting to " + host + ":" + std::to_string(port));
    // The transport drops the old connection without reporting it, so no lost arrival will come to
    // clear its users and rooms.
    zone_ = {};
    transport_.connect(host, port);
}

void SmartFox::Disconnect() {
    zone_ = {};
    transport_.disconnect();
}

void SmartFox::Send(const boost::shared_ptr<Requests::IRequest>& request) {
    // A null request is refused here too, with the same words in the log.
    if (!request || !request->IsValid()) {
        log(WarningLevel, "refused a request that names no room");
    } else if (!transport_.send(request->Message())) {
        log(WarningLevel, "dropped a request: not connected, or too large");
    }
}

void SmartFox::ProcessEvents() {
    // Counted first, so that a busy server cannot hold the caller here, and taken one by one,
    // because a delegate that disconnects empties the queue.
    for (std::size_t count = transport_.countArrivals(); count > 0; --count) {
        // Empty when a delegate has replaced the queue: if the second of five arrivals leads to a
        // disconnect, the remaining three turns find nothing.
        if (const auto arrival = transport_.takeArrival()) {
            handle(*arrival);
        }
    }
}

// Averaging starts afresh on each call, and values below one count as one. Switching off stops the
// events but leaves the heartbeat at its last interval.
void SmartFox::EnableLagMonitor(bool enabled, int seconds, int samples) {
    lagSamples_.clear();
    lagSampleCount_ = enabled ? static_cast<std::size_t>(std::max(samples, 1)) : 0;
    if (enabled) {
        transport_.setHeartbeat(std::chrono::seconds(std::max(seconds, 1)));
    }
}

Entities::RoomList SmartFox::GetRoomListFromGroup(const std::string& group) const {
    // Without a match the caller gets an empty list, not null. The list is new, but its rooms are
    // shared with the zone.
    const auto rooms = boost::make_shared<Entities::RoomList::element_type>();
    for (const auto& [id, room] : zone_.getRooms()) {
        if (room->Group() == group) {
            rooms->push_back(room);
        }
    }
    return rooms;
}

boost::shared_ptr<Entities::Room> SmartFox::GetRoomByName(const std::string& name) const {
    for (const auto& [id, room] : zone_.getRooms()) {
        if (room->Name() == name) {
            return room;
        }
    }
    return nullptr;
}

void SmartFox::handle(const Arrival& arrival) {
    switch (arrival.kind) {
    case Arrival::Kind::Connected:
        raise(SFSEvent::CONNECTION, SFSEvent().With("success", true));
        break;
    case Arrival::Kind::ConnectFailed:
        log(WarningLevel, "could not connect: " + arrival.reason);
        raise(SFSEvent::CONNECTION, SFSEvent().With("success", false));
        break;
    case Arrival::Kind::Lost:
        log(WarningLevel, "lost the connection: " + arrival.reason);
        // Cleared before the event is raised, so that its delegate finds no user and no joined
        // room.
        zone_ = {};
        raise(SFSEvent::CONNECTION_LOST, SFSEvent().With("reason", arrival.reason));
        break;
    case Arrival::Kind::Message:
        // A message that yields no news raises nothing.
        if (const auto news = zone_.apply(arrival.message)) {
            raise(news->type, news->event);
        }
        break;
    case Arrival::Kind::RoundTrip:
        reportLag(arrival.roundTrip);
        break;
    }
    // Checked after every arrival, so a logout or a loss ends the monitor, and so does any arrival
    // handled before login. Enabling it from the login delegate works if the zone has set the own
    // user by then.
    if (!MySelf()) {
        lagSampleCount_ = 0;
    }
}

void SmartFox::reportLag(std::chrono::milliseconds roundTrip) {
    if (lagSampleCount_ == 0) {
        return;
    }
    lagSamples_.push_back(static_cast<int>(roundTrip.count()));
    if (lagSamples_.size() > lagSampleCount_) {
        lagSamples_.pop_front();
    }
    // At least one sample is left here, since the count is at least one. The average drops
    // fractions: with two samples kept, round trips of 40, 50 and 65 report 40, 45 and 57.
    const int sum = std::accumulate(lagSamples_.begin(), lagSamples_.end(), 0);
    raise(SFSEvent::PING_PONG,
          SFSEvent().With("lagValue", sum / static_cast<int>(lagSamples_.size())));
}

void SmartFox::raise(const Core::EventType& type, const SFSEvent& event) const {
    if (const auto entry = delegates_.find(type); entry != delegates_.end()) {
        entry->second(event);
    }
}

void SmartFox::log(int level, const std::string& message) const {
    for (const auto& [lowestLevel, delegate] : logListeners_) {
        if (level >= lowestLevel) {
            delegate(SFSEvent().With("message", message));
        }
    }
}

} // namespace Sfs2X
