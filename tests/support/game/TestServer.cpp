/*
 * Runs a server inside the test process and drives the bridge singleton against it. `records_`
 * opens the same database file as the server, which is how players are added and read without a
 * message. The free functions work on whatever server the bridge points at: flush first, then
 * process the events.
 */
#include "support/game/TestServer.h"

#include "Settings.h"
#include "client-kit/SmartFox.h"
#include "smartfox/SFBridge.h"

#include <gtest/gtest.h>

#include <utility>

namespace test {

TestServer::TestServer(server::Options options)
    : options_(std::move(options)), records_(folder_.getPath() / "records.db") {
    // Port 0 lets the system choose one. `start` stores the choice in the options, so a restart
    // asks for the same port and the address given to the bridge stays valid.
    options_.port = 0;
    options_.database = folder_.getPath() / "records.db";
    // Captures `this`, which holds because `server_` is declared last and so is destroyed before
    // the log and its mutex.
    options_.log = [this](const std::string& line) {
        const std::lock_guard lock(logMutex_);
        log_.push_back(line);
    };
    start();
    sf::Bridge::getInstance().setServerAddress(options_.address, options_.port);
}

void TestServer::start() {
    // Without this the new server would be constructed while the old one still held the port.
    stop();
    server_ = std::make_unique<server::Server>(options_);
    options_.port = server_->getPort();
}

std::string TestServer::addPlayer(const std::function<void(server::PlayerRecord&)>& change) {
    std::string name = records_.addPlayer();
    if (change) {
        records_.updatePlayer(name, change);
    }
    return name;
}

server::PlayerRecord TestServer::getPlayer(const std::string& name) {
    const auto player = records_.findPlayer(name);
    EXPECT_TRUE(player) << "The server has no player " << name;
    // A missing player fails the test but still yields a default record, so the caller can run on.
    return player.value_or(server::PlayerRecord());
}

std::vector<std::string> TestServer::getLog() const {
    const std::lock_guard lock(logMutex_);
    return log_;
}

void flushBridge() {
    EXPECT_TRUE(sf::Bridge::getInstance().getClient()->Flush(std::chrono::seconds(60)));
}

void pumpBridge() {
    flushBridge();
    sf::Bridge::getInstance().getClient()->ProcessEvents();
}

void logInBridge(const std::string& name) {
    auto& bridge = sf::Bridge::getInstance();
    bridge.initialize();
    bridge.connect();
    // Delivers the outcome of connecting before the login is sent.
    pumpBridge();
    bridge.logIn(name, name.empty() ? "" : settings::LoginPassword);
    pumpBridge();
    EXPECT_TRUE(bridge.getClient()->MySelf()) << "Could not log in as " << name;
}

} // namespace test
