#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <string>

namespace server {

/// Counts what the clients of each address have done lately, so that no address can take more than
/// its share, however many connections and accounts it spreads itself over.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    RateLimit(int most, Clock::duration window) : most_(most), window_(window) {}

    /// Counts one more for the address, unless it has had its `most` within the window.
    bool take(const std::string& address, Clock::time_point now = Clock::now());
    /// Forgets what has left the window, and the addresses left with nothing.
    void forgetOld(Clock::time_point now = Clock::now());

private:
    void forgetOld(std::deque<Clock::time_point>& times, Clock::time_point now) const;

    const int most_;
    const Clock::duration window_;
    std::map<std::string, std::deque<Clock::time_point>> times_;
};

} // namespace server
