/*
 * Accepts TCP connections, limits how many there are in total and per address, and passes their
 * messages to the zone. One thread runs the accept, message and timer handlers, so they share the
 * zone and the connection maps without a lock. An admitted socket becomes a session in a map, and
 * the handler for its end logs it out and erases it. A repeating sweep drops clients that stay
 * silent or unnamed too long.
 */
#include "server/Server.h"

#include "server/Session.h"
#include "server/Zone.h"
#include "wire/Channel.h"

#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <thread>

namespace server {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// How long to wait when the system has no socket left for a new connection.
constexpr auto AcceptRetry = std::chrono::milliseconds(100);
/// How often within the shortest time limit the connections are checked against the limits.
constexpr int SweepsPerLimit = 10;

// An address that does not parse throws the same exception type as a failed bind, so both get a
// message with the reason. A taken port gets its own type, which is still a `std::runtime_error`.
tcp::acceptor listen(asio::io_context& context, const Options& options) {
    try {
        const auto port = static_cast<unsigned short>(options.port);
        return {context, tcp::endpoint(asio::ip::make_address(options.address), port)};
    } catch (const boost::system::system_error& error) {
        const auto message = fmt::format("cannot listen on {} port {}: {}", options.address,
                                         options.port, error.code().message());
        if (error.code() == asio::error::address_in_use) {
            throw PortInUse(message);
        }
        throw std::runtime_error(message);
    }
}

/// Where the peer connects from. An IPv4 peer of an IPv6 socket counts as its IPv4 address.
std::string getAddressOf(const tcp::socket& socket) {
    error_code error;
    const auto address = socket.remote_endpoint(error).address();
    // The lookup fails if the peer has already gone. Such peers share the empty text as their
    // address and are counted together.
    if (error) {
        return {};
    }
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

/// A session on a socket.
class Connection final : public Session {
public:
    Connection(int id, std::string address, tcp::socket socket, std::size_t maxQueuedBytes)
        : Session(id, std::move(address)),
          channel(std::make_shared<wire::Channel>(std::move(socket), maxQueuedBytes)) {}

    void sendFrame(std::string_view frame) override { channel->send(frame); }
    void drop(const std::string& reason) override { channel->fail(reason); }

    const std::shared_ptr<wire::Channel> channel;
};

} // namespace

/// The server's thread: it accepts connections and hands their messages to the zone.
class Server::Loop {
public:
    explicit Loop(const Options& options)
        : options_(options), acceptor_(listen(context_, options_)),
          port_(acceptor_.local_endpoint().port()), zone_(options_) {
        accept();
        sweep();
        // The first accept and the first sweep come before this, because `run` returns at once
        // from a context that has no work.
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Loop() {
        // The handler that is running may still use the members, so the thread is joined before
        // they are destroyed. Handlers that still wait are not called.
        context_.stop();
        thread_.join();
    }

    int getPort() const { return port_; }

private:
    void accept() {
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            if (error) {
                options_.log("cannot accept a connection: " + error.message());
                retryTimer_.expires_after(AcceptRetry);
                retryTimer_.async_wait([this](error_code) { accept(); });
                return;
            }
            std::string address = getAddressOf(socket);
            // With a limit of 100, a newcomer that finds 100 connections is turned away. Its
            // socket closes when this handler returns, as nothing took it over.
            if (connections_.size() >= options_.limits.connections) {
                options_.log("turned a connection away: the server is full");
            } else if (countConnectionsFrom(address) >= options_.limits.connectionsPerAddress) {
                options_.log("turned a connection away: too many from " + address);
            } else {
                admit(std::move(socket), std::move(address));
            }
            accept();
        });
    }

    std::size_t countConnectionsFrom(const std::string& address) const {
        const auto entry = connectionsFrom_.find(address);
        return entry == connectionsFrom_.end() ? 0 : entry->second;
    }

    void admit(tcp::socket socket, std::string address) {
        do {
            // Taking the remainder before adding avoids an overflow: 0 gives 1, 7 gives 8, and the
            // largest int gives 1 again. After such a wrap, ids still in use are skipped.
            lastId_ = lastId_ % std::numeric_limits<int>::max() + 1;
        } while (connections_.contains(lastId_));
        options_.log(fmt::format("connection {} from {}", lastId_, address));

        ++connectionsFrom_[address];
        Connection& connection = connections_
                                     .try_emplace(lastId_, lastId_, std::move(address),
                                                  std::move(socket), options_.limits.queuedBytes)
                                     .first->second;
        // Both handlers hold a reference to the session. It stays good because a map does not move
        // its elements, and the entry is erased only when the connection ends.
        connection.channel->start(
            [this, &connection](const wire::Object& message, std::size_t) {
                zone_.receive(connection, message);
            },
            [this, &connection, id = lastId_](const std::string& reason) {
                options_.log(fmt::format("connection {} ended: {}", id, reason));
                // The zone and the address count still need the session, so the erase, which
                // destroys it, comes last.
                zone_.remove(connection);
                if (--connectionsFrom_[connection.getAddress()] == 0) {
                    connectionsFrom_.erase(connection.getAddress());
                }
                connections_.erase(id);
            });
    }

    void sweep() {
        const Limits& limits = options_.limits;
        for (auto& [id, connection] : connections_) {
            if (connection.channel->getSilence() > limits.timeWithoutTraffic) {
                connection.drop("silent for too long");
            } else if (connection.getTimeWithoutName() > limits.timeWithoutLogin) {
                connection.drop("did not log in under a name");
            }
        }
        zone_.forgetOld();
        // Limits of 60 and 30 seconds give a sweep every 3 seconds, so a connection can outlast
        // its limit by about that long.
        sweepTimer_.expires_after(std::min(limits.timeWithoutLogin, limits.timeWithoutTraffic) /
                                  SweepsPerLimit);
        sweepTimer_.async_wait([this](error_code) { sweep(); });
    }

    // A copy of the caller's options. The zone keeps a reference to it, so it must be declared
    // before the zone.
    const Options options_;
    asio::io_context context_{1};
    // Before the zone, so that a server that finds its port taken never touches the database.
    tcp::acceptor acceptor_;
    const int port_;
    asio::steady_timer retryTimer_{context_};
    asio::steady_timer sweepTimer_{context_};
    std::map<int, Connection> connections_;
    std::map<std::string, std::size_t> connectionsFrom_;
    Zone zone_;
    int lastId_ = 0;
    std::thread thread_;
};

Server::Server(const Options& options)
    : loop_(std::make_unique<Loop>(options)), port_(loop_->getPort()) {}

Server::~Server() = default;

// Destroying the loop ends its thread. A second call finds no loop and does nothing, and the port
// stays readable because the server has its own copy.
void Server::stop() {
    loop_.reset();
}

} // namespace server
