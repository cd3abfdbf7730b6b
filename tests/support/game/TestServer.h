#pragma once

#include "server/Records.h"
#include "server/Server.h"
#include "support/Folders.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace test {

/// A real game server on a free port with a temporary database. It points the bridge at itself.
class TestServer {
public:
    /// The port, the database and the log of the options are replaced.
    explicit TestServer(server::Options options = {});

    int getPort() const { return options_.port; }
    const std::filesystem::path& getDatabase() const { return options_.database; }

    /// Drops every connection. `start` comes back on the same port with the same records.
    void stop() { server_.reset(); }
    void start();

    /// Registers a player behind the server's back, and returns its login name.
    std::string addPlayer(const std::function<void(server::PlayerRecord&)>& change = {});
    /// The record as it is committed now. Call `flushBridge` first for what was only just sent.
    server::PlayerRecord getPlayer(const std::string& name);
    server::Records& getRecords() { return records_; }

    /// What the server has told its operator so far.
    std::vector<std::string> getLog() const;

private:
    TemporaryFolder folder_;
    server::Options options_;
    server::Records records_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::unique_ptr<server::Server> server_;
};

/// Waits, without a step, until the server has handled all that the bridge has sent and the answers
/// are waiting for the next pump. Called between steps, it makes the network infinitely fast.
void flushBridge();

/// `flushBridge`, and then the answers are delivered at once, without game time passing.
void pumpBridge();

/// Initializes and connects the bridge and logs it in; anonymously for an empty name.
void logInBridge(const std::string& name);

} // namespace test
