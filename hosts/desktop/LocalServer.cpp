/*
 * Runs the game server in this process if the lock in the data folder is free, and otherwise tries
 * again every second until it is. A server found on the port without the lock being held is used
 * as it is, and the attempts end.
 */
#include "desktop/LocalServer.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace desktop {

namespace {

constexpr float TakeOverSeconds = 1.0f;

} // namespace

LocalServer::LocalServer(int port, const std::filesystem::path& folder)
    : lock_(folder / "server.lock") {
    options_.port = port;
    options_.database = folder / "server.db";
    options_.log = [](const std::string& line) { engine::log::debug("Server: %s", line); };
    if (!tryToStart()) {
        engine::log::info("Using the server of the game's other window");
        engine::scheduler().schedule(this, "take over", TakeOverSeconds,
                                     [this](float) { tryToTakeOver(); });
    }
}

LocalServer::~LocalServer() {
    // The scheduled callback captures this, so it must not outlive the object.
    engine::scheduler().unscheduleAll(this);
}

bool LocalServer::tryToStart() {
    if (!lock_.tryLock()) {
        return false;
    }
    try {
        server_.emplace(options_);
        engine::log::info("Serving on port %d", options_.port);
    } catch (const server::PortInUse&) {
        // That server has records of its own, so its port is never taken over with ours.
        engine::log::info("Using the server that is already on port %d", options_.port);
        // Given back because this process serves nothing. The result is still true, as there is
        // nothing to wait for.
        lock_.unlock();
    }
    return true;
}

void LocalServer::tryToTakeOver() {
    try {
        if (!tryToStart()) {
            return;
        }
    } catch (const std::runtime_error& error) {
        engine::log::error("Could not take over the server: %s", error.what());
    }
    // Reached after a success and after an error alike, so a failed takeover is not tried again.
    engine::scheduler().unscheduleAll(this);
}

} // namespace desktop
