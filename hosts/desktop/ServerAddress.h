#pragma once

#include <string>

namespace desktop {

/// Where a game server listens.
struct ServerAddress {
    /// Reads HOST or HOST:PORT; an IPv6 address stands in brackets. Throws `std::invalid_argument`.
    static ServerAddress parse(const std::string& text);

    /// A name for the folder of what belongs to this server.
    std::string getFolderName() const;

    std::string host;
    int port;
};

} // namespace desktop
