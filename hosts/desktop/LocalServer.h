#pragma once

#include "desktop/FileLock.h"
#include "server/Server.h"

#include <filesystem>
#include <optional>

namespace desktop {

/// Sees to it that a game server listens on loopback: one in this process, unless there is one
/// already. When another window of the game runs it, this one takes over once that has closed.
class LocalServer {
public:
    /// The records are kept in `folder`. Throws a `std::runtime_error` when they cannot be.
    LocalServer(int port, const std::filesystem::path& folder);
    ~LocalServer();

private:
    /// False while another window runs the server.
    bool tryToStart();
    void tryToTakeOver();

    server::Options options_;
    FileLock lock_;
    std::optional<server::Server> server_;
};

} // namespace desktop
