#pragma once

#include "server/Options.h"

#include <memory>
#include <stdexcept>

namespace server {

/// Another program, perhaps another game server, already listens on the port.
class PortInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game server. It runs on a thread of its own from construction until it is stopped.
class Server {
public:
    /// Throws a `std::runtime_error` that says why, if the port or the database cannot be used.
    explicit Server(const Options& options);
    ~Server();

    int getPort() const { return port_; }

    /// Closes every connection, the port and the database.
    void stop();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
    int port_;
};

} // namespace server
