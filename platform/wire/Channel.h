#pragma once

#include "wire/Frame.h"

// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wire {

/// One end of a TCP connection that carries frames. It belongs to the thread that runs its
/// socket's context, and never calls its handlers from inside `send` or `fail`.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    using Clock = std::chrono::steady_clock;
    using Socket = boost::asio::ip::tcp::socket;
    using MessageHandler = std::function<void(Object message, std::size_t frameBytes)>;
    using EndHandler = std::function<void(const std::string& reason)>;

    /// A peer that lets more than `maxQueuedBytes` wait for it is dropped.
    Channel(Socket socket, std::size_t maxQueuedBytes);

    /// Starts reading. `onEnd` runs once when the connection ends, unless `close` comes first.
    void start(MessageHandler onMessage, EndHandler onEnd);

    void send(std::string_view frame);
    /// Ends the connection and reports that to the end handler.
    void fail(std::string reason);
    /// Ends the connection quietly: no handler runs after this.
    void close();

    Clock::duration getSilence() const { return Clock::now() - lastArrival_; }

private:
    void read();
    void deliver(std::string_view bytes);
    void write();

    Socket socket_;
    const std::size_t maxQueuedBytes_;
    MessageHandler onMessage_;
    EndHandler onEnd_;
    std::array<char, 4096> chunk_;
    FrameReader reader_;
    std::string writing_;
    std::string queued_;
    Clock::time_point lastArrival_ = Clock::now();
};

} // namespace wire
