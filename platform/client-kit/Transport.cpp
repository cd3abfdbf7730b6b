/*
 * Runs one network thread that owns the present `Connection`, while callers talk to it through
 * posted jobs and a `Mailbox`. Connecting or disconnecting swaps in a new mailbox at once and
 * posts the change of connection. The network thread then resolves, connects, reads and pings, and
 * reports into its mailbox, from which `takeArrival` and `flush` read. Socket, timer and channel
 * are touched only on the network thread, so they need no lock; the mailbox has its own.
 */
#include "client-kit/Transport.h"

#include "wire/Channel.h"
#include "wire/Protocol.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Sfs2X {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Clock = wire::Channel::Clock;
using Kind = Arrival::Kind;

constexpr std::size_t MaxQueuedBytes = 16 * 1024 * 1024;
/// Minutes of a match. More than that means a flood, from the server or through it from the
/// opponent, and a decoded message can take forty times the room of its frame.
constexpr std::size_t MaxUnreadBytes = 8 * 1024 * 1024;
/// The ping that measures the lag; those of `flush` count upwards from it.
constexpr int HeartbeatId = 0;

// The server echoes the id, which tells `receive` whether a heartbeat or a `flush` was answered.
wire::Object makePing(int id) {
    return {{"type", wire::type::Ping}, {"id", id}};
}

/// What the threads know of one connection. Each connection gets a new one, so whatever the
/// network thread still reports of an old connection lands where nobody looks.
struct Mailbox {
    enum class State { Closed, Connecting, Open };

    // Guards all the fields below, which callers and the network thread share.
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Closed;
    std::deque<Arrival> arrivals;
    // The sum of `frameBytes` over `arrivals`: `report` adds and `takeArrival` subtracts. Arrivals
    // other than messages count as zero.
    std::size_t unreadBytes = 0;
    int lastFlushSent = HeartbeatId;
    int lastFlushAnswered = HeartbeatId;
};

/// One connection, from the look-up of the host to its end. It lives on the network thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, std::shared_ptr<Mailbox> mailbox, Timeouts timeouts)
        : mailbox_(std::move(mailbox)), timeouts_(timeouts), resolver_(context), socket_(context),
          timer_(context) {}

    void open(const std::string& host, int port) {
        // One deadline covers both the look-up and the attempts at every endpoint; `begin`
        // replaces it with the first heartbeat.
        after(timeouts_.connect, [this] { end(Kind::ConnectFailed, "timed out"); });
        resolver_.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                guarded([this](const tcp::resolver::results_type& endpoints) {
                                    asio::async_connect(
                                        socket_, endpoints,
                                        guarded([this](const tcp::endpoint&) { begin(); }));
                                }));
    }

    void close() {
        // Set before the rest is shut down, so that handlers of cancelled operations, which still
        // run, find the connection closed and report nothing.
        closed_ = true;
        error_code ignored;
        resolver_.cancel();
        socket_.close(ignored);
        timer_.cancel();
        if (channel_) {
            channel_->close();
        }
    }

    void send(std::string_view frame) {
        // Without a channel, before connecting has succeeded, the frame is dropped.
        if (channel_) {
            channel_->send(frame);
        }
    }

    void setHeartbeat(std::chrono::milliseconds interval) {
        timeouts_.heartbeat = interval;
        // While still connecting the interval is only stored, for `begin` to use. Beating then
        // would replace the connect deadline and use a channel that does not exist.
        if (channel_ && !closed_) {
            beat();
        }
    }

private:
    /// Makes the handler of one step of connecting, which goes on only if the step succeeded.
    template <typename Step>
    struct Guarded {
        // Keeps the connection alive while the operation is pending, which is why the steps can
        // capture a bare `this`.
        std::shared_ptr<Connection> self;
        Step step;

        void operator()(error_code error, const auto& result) const {
            if (error) {
                self->end(Kind::ConnectFailed, error.message());
            } else if (!self->closed_) {
                step(result);
            }
        }
    };

    template <typename Step>
    Guarded<Step> guarded(Step step) {
        // Needs a connection that is already held by a `shared_ptr`, so this cannot be called from
        // the constructor.
        return {shared_from_this(), std::move(step)};
    }

    /// Replaces whatever the timer was waiting for.
    void after(std::chrono::milliseconds delay, std::function<void()> action) {
        timer_.expires_after(delay);
        // Counted, because setting the timer again does not cancel a wait that is already due.
        timer_.async_wait([self = shared_from_this(), wait = ++waits_, action](error_code) {
            // The error code is ignored because the number tells enough: once wait 2 is set, the
            // handler of wait 1 does nothing, whether it was cancelled or had just come due.
            if (wait == self->waits_ && !self->closed_) {
                action();
            }
        });
    }

    void begin() {
        // The channel takes over the socket, so from here on `close` reaches the live connection
        // through the channel.
        channel_ = std::make_shared<wire::Channel>(std::move(socket_), MaxQueuedBytes);
        channel_->start(
            [this](wire::Object message, std::size_t bytes) { receive(std::move(message), bytes); },
            [this](const std::string& reason) { end(Kind::Lost, reason); });
        report({.kind = Kind::Connected}, Mailbox::State::Open);
        after(timeouts_.heartbeat, [this] { beat(); });
    }

    void end(Kind kind, const std::string& reason) {
        // Only the first end is reported. A connection closed by its replacement stays silent.
        if (!closed_) {
            close();
            report({.kind = kind, .reason = reason}, Mailbox::State::Closed);
        }
    }

    void beat() {
        // With the default timeouts, a server last heard at 0 s is given up at the first beat past
        // 15 s, so by about 18 s.
        if (channel_->getSilence() > timeouts_.silence) {
            end(Kind::Lost, "the server does not answer");
            return;
        }
        // No second ping goes out while one is unanswered, since it would restart the clock and
        // make a slow answer look quick. The timer is set again regardless, to keep watching the
        // silence.
        if (!pingSent_) {
            pingSent_ = Clock::now();
            send(wire::encodeFrame(makePing(HeartbeatId)));
        }
        after(timeouts_.heartbeat, [this] { beat(); });
    }

    void receive(wire::Object message, std::size_t frameBytes) {
        if (message["type"].asText() != wire::type::Ping) {
            const std::size_t unread = report(
                {.kind = Kind::Message, .message = std::move(message), .frameBytes = frameBytes});
            // The messages already queued stay, so the caller still gets them before the loss.
            if (unread > MaxUnreadBytes) {
                end(Kind::Lost, "too many unread messages");
            }
        } else if (const int id = message["id"].asInt(); id != HeartbeatId) {
            const std::lock_guard lock(mailbox_->mutex);
            // Ids rise and answers come in order, so the latest one also covers every earlier
            // `flush`.
            mailbox_->lastFlushAnswered = id;
            mailbox_->changed.notify_all();
        } else if (const auto sent = std::exchange(pingSent_, std::nullopt)) {
            const auto lag = std::chrono::round<std::chrono::milliseconds>(Clock::now() - *sent);
            report({.kind = Kind::RoundTrip, .roundTrip = lag});
        }
    }

    /// Returns how many bytes of messages are waiting.
    std::size_t report(Arrival arrival, Mailbox::State state = Mailbox::State::Open) {
        // The arrival and the state change under one lock, so nobody sees an open connection
        // before its arrival is queued.
        const std::lock_guard lock(mailbox_->mutex);
        mailbox_->unreadBytes += arrival.frameBytes;
        mailbox_->arrivals.push_back(std::move(arrival));
        mailbox_->state = state;
        mailbox_->changed.notify_all();
        return mailbox_->unreadBytes;
    }

    const std::shared_ptr<Mailbox> mailbox_;
    Timeouts timeouts_;
    tcp::resolver resolver_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    std::shared_ptr<wire::Channel> channel_;
    std::optional<Clock::time_point> pingSent_;
    unsigned waits_ = 0;
    bool closed_ = false;
};

} // namespace

/// The network thread, and the hand-over of work to its present connection.
class Transport::Worker {
public:
    explicit Worker(Timeouts timeouts) : timeouts_(timeouts) {}

    ~Worker() {
        // Jobs still waiting are not run. The join must follow before the members that the thread
        // uses are destroyed.
        context_.stop();
        thread_.join();
    }

    std::shared_ptr<Mailbox> getMailbox() const {
        // This lock guards only the pointer. The caller's share keeps the mailbox alive even if
        // another thread replaces it meanwhile.
        const std::lock_guard lock(mutex_);
        return mailbox_;
    }

    void replaceConnection(Mailbox::State state) {
        const std::lock_guard lock(mutex_);
        mailbox_ = std::make_shared<Mailbox>();
        mailbox_->state = state;
        // Posted under the lock, so that with two callers the connections follow in the same order
        // as their mailboxes.
        asio::post(context_, [this, mailbox = mailbox_] {
            if (connection_) {
                connection_->close();
            }
            connection_ = std::make_shared<Connection>(context_, mailbox, timeouts_);
        });
    }

    template <typename Job>
    void post(Job job) {
        asio::post(context_, [this, job = std::move(job)] {
            if (connection_) {
                job(*connection_);
            }
        });
    }

private:
    const Timeouts timeouts_;
    mutable std::mutex mutex_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    asio::io_context context_{1};
    // Keeps `run` from returning while there is nothing to do.
    asio::executor_work_guard<asio::io_context::executor_type> work_{context_.get_executor()};
    std::shared_ptr<Connection> connection_;
    // Declared last, because the thread starts at once and uses the members above.
    std::thread thread_{[this] { context_.run(); }};
};

Transport::Transport(Timeouts timeouts) : worker_(std::make_unique<Worker>(timeouts)) {}

Transport::~Transport() = default;

void Transport::connect(const std::string& host, int port) {
    worker_->replaceConnection(Mailbox::State::Connecting);
    // Jobs run in the order they were posted, so this one finds the connection made by the line
    // before.
    worker_->post([host, port](Connection& connection) { connection.open(host, port); });
}

void Transport::disconnect() {
    worker_->replaceConnection(Mailbox::State::Closed);
}

bool Transport::send(const wire::Object& message) {
    // Encoded before locking, so a large message does not hold up the network thread.
    std::string frame = wire::encodeFrame(message);
    const auto mailbox = worker_->getMailbox();
    const std::lock_guard lock(mailbox->mutex);
    if (mailbox->state != Mailbox::State::Open ||
        frame.size() > wire::HeaderBytes + wire::MaxBodyBytes) {
        return false;
    }
    // Success means handed over, not delivered: if the connection ends first, the frame is lost.
    worker_->post([frame = std::move(frame)](Connection& connection) { connection.send(frame); });
    return true;
}

void Transport::setHeartbeat(std::chrono::milliseconds interval) {
    worker_->post([interval](Connection& connection) { connection.setHeartbeat(interval); });
}

bool Transport::flush(std::chrono::milliseconds timeout) {
    // Both waits below share this deadline, so time spent connecting is taken from the time for
    // the answer.
    const auto deadline = Clock::now() + timeout;
    const auto mailbox = worker_->getMailbox();
    std::unique_lock lock(mailbox->mutex);
    if (!mailbox->changed.wait_until(
            lock, deadline, [&] { return mailbox->state != Mailbox::State::Connecting; })) {
        return false;
    }
    // The server answers in order, so the echo of this ping comes after every earlier answer.
    const int id = ++mailbox->lastFlushSent;
    worker_->post(
        [id](Connection& connection) { connection.send(wire::encodeFrame(makePing(id))); });
    // Waiting releases the lock, which the network thread needs to record the answer. With no open
    // connection this returns true at once.
    return mailbox->changed.wait_until(lock, deadline, [&] {
        return mailbox->state != Mailbox::State::Open || mailbox->lastFlushAnswered >= id;
    });
}

std::size_t Transport::countArrivals() const {
    const auto mailbox = worker_->getMailbox();
    const std::lock_guard lock(mailbox->mutex);
    return mailbox->arrivals.size();
}

std::optional<Arrival> Transport::takeArrival() {
    const auto mailbox = worker_->getMailbox();
    const std::lock_guard lock(mailbox->mutex);
    // Possible even after `countArrivals` gave more than zero, as the mailbox may have been
    // replaced in between.
    if (mailbox->arrivals.empty()) {
        return std::nullopt;
    }
    Arrival arrival = std::move(mailbox->arrivals.front());
    mailbox->arrivals.pop_front();
    // Makes room again under the limit on unread bytes.
    mailbox->unreadBytes -= arrival.frameBytes;
    return arrival;
}

} // namespace Sfs2X
