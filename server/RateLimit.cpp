/*
 * Keeps, for each address, a queue of the times of its counted actions, oldest first, and compares
 * its length with the limit.
 */
#include "server/RateLimit.h"

namespace server {

bool RateLimit::take(const std::string& address, Clock::time_point now) {
    auto& times = times_[address];
    forgetOld(times, now);
    // A refused attempt adds no time, so retrying does not lengthen the wait.
    if (std::ssize(times) >= most_) {
        return false;
    }
    times.push_back(now);
    return true;
}

void RateLimit::forgetOld(Clock::time_point now) {
    for (auto entry = times_.begin(); entry != times_.end();) {
        forgetOld(entry->second, now);
        entry = entry->second.empty() ? times_.erase(entry) : std::next(entry);
    }
}

void RateLimit::forgetOld(std::deque<Clock::time_point>& times, Clock::time_point now) const {
    while (!times.empty() && now - times.front() >= window_) {
        times.pop_front();
    }
}

} // namespace server
