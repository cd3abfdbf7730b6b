/*
 * Sends each log line to the installed sink or, without one, to standard error.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
    const bool showsDebug = std::getenv("VORLISK_DEBUG") != nullptr;
};

// Indexed by the value of Level, so the order must match the enum.
constexpr std::array LevelNames{"debug", "info", "warning", "error"};

} // namespace

void setSink(Sink sink) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    output.sink = std::move(sink);
}

void write(Level level, const std::string& line) {
    auto& output = immortal<Output>();
    // Held while the sink runs, so a sink must not log or replace itself: the mutex isn't
    // recursive.
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink(level, line);
    } else if (level != Level::Debug || output.showsDebug) {
        std::fprintf(stderr, "%s: %s\n", LevelNames[static_cast<std::size_t>(level)], line.c_str());
    }
}

} // namespace engine::log
