#pragma once

#include "wire/Value.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Sfs2X {

/// How long the kit waits for the server.
struct Timeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    /// The time between two pings.
    std::chrono::milliseconds heartbeat = std::chrono::seconds(3);
    /// A server that has sent nothing for this long is given up at the next heartbeat.
    std::chrono::milliseconds silence = std::chrono::seconds(15);
};

/// One thing that the network thread has to report.
struct Arrival {
    enum class Kind { Connected, ConnectFailed, Lost, Message, RoundTrip };

    Kind kind;
    wire::Object message = {};
    std::size_t frameBytes = 0;
    std::string reason = {};
    std::chrono::milliseconds roundTrip = {};
};

/// The kit's network thread. It connects, writes, reads and pings, and only queues what arrives.
/// Every operation may be called from any thread, and only `flush` blocks.
class Transport {
public:
    explicit Transport(Timeouts timeouts = {});
    ~Transport();

    /// Both quietly drop the present connection, and all that was queued from it.
    void connect(const std::string& host, int port);
    void disconnect();

    /// False when nothing is sent: there is no connection, or the message is too large.
    bool send(const wire::Object& message);
    /// Pings at once, and from then on at that interval.
    void setHeartbeat(std::chrono::milliseconds interval);
    /// Waits until the server has answered all that was sent, or the connection has come to
    /// nothing. False when the time ran out first.
    bool flush(std::chrono::milliseconds timeout);

    std::size_t countArrivals() const;
    std::optional<Arrival> takeArrival();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace Sfs2X
