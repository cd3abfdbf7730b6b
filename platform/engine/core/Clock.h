#pragma once

#include <chrono>

namespace engine {

/// Game time advances in steps of exactly this length, whatever the display's rate.
inline constexpr int StepsPerSecond = 60;
inline constexpr float StepSeconds = 1.0f / StepsPerSecond;

/// The calendar clock. It is the system's until a test sets it. Main thread only.
namespace wallClock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint now();
std::chrono::seconds secondsSinceEpoch();

/// From here on the clock leaves the system's, and moves only with the steps of the game.
void set(TimePoint time);

/// Called by the stage on every step.
void step();

} // namespace wallClock
} // namespace engine
