/*
 * Tells the system's time until set() fixes a start, and from then on that start plus the counted
 * steps.
 */
#include "engine/core/Clock.h"

#include <cstdint>
#include <optional>

namespace engine::wallClock {
namespace {

using Steps = std::chrono::duration<std::int64_t, std::ratio<1, StepsPerSecond>>;

std::optional<TimePoint> setTime;
Steps sinceSet{0};

} // namespace

TimePoint now() {
    if (!setTime) {
        return std::chrono::system_clock::now();
    }
    // Counting whole steps lets no rounding error build up: 90 steps are exactly 1.5 seconds.
    return *setTime + std::chrono::duration_cast<TimePoint::duration>(sinceSet);
}

std::chrono::seconds secondsSinceEpoch() {
    return std::chrono::floor<std::chrono::seconds>(now().time_since_epoch());
}

void set(TimePoint time) {
    setTime = time;
    sinceSet = Steps::zero();
}

void step() {
    ++sinceSet;
}

} // namespace engine::wallClock
