#pragma once

#include "support/game/RawSocket.h"

#include <atomic>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace test {

/// Stands between the game and a real server, and spoils what the server says: it drops keys, and
/// gives values another type, an absurd size or a number that is no number. The frames stay
/// readable, so that the damage reaches the game's readers and not only the decoder. Pings pass
/// untouched, so that `flushBridge` still works. It takes one connection after another.
class TamperingProxy {
public:
    /// Spoils `share` of every hundred replies to commands, and a quarter as many other messages;
    /// or, given `commands`, as many replies to those commands and nothing else.
    TamperingProxy(int serverPort, unsigned seed, int share, std::set<std::string> commands = {});
    ~TamperingProxy();

    int getPort() const { return listener_.getPort(); }
    /// Hangs up on the game, as a server that has gone away would. It may connect again.
    void dropConnection();
    int countSpoiled() const { return spoiled_; }
    /// The commands and the other types of message that were spoilt at least once.
    std::set<std::string> getSpoiledKinds() const;

private:
    void run();
    /// Passes messages both ways until either side hangs up.
    void relay(const RawSocket& client, const RawSocket& server);
    std::string tamper(const wire::Object& message);
    wire::Value spoil(const wire::Value& value, int depth);
    wire::Value pickAbsurd();
    int pick(int choices) { return std::uniform_int_distribution(0, choices - 1)(random_); }

    int serverPort_;
    int share_;
    std::set<std::string> commands_;
    std::mt19937 random_;
    RawSocket listener_;
    /// Written to end the relay, and with `stopping_` the thread.
    int stopPipe_[2] = {-1, -1};
    std::atomic<bool> stopping_ = false;
    std::atomic<int> spoiled_ = 0;
    mutable std::mutex mutex_;
    std::set<std::string> spoiledKinds_;
    std::thread thread_;
};

} // namespace test
