/*
 * Takes over the engine's log sink for its lifetime and keeps the lines under a mutex, since they
 * may come from several threads.
 */
#include "support/LogCapture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace test {

LogCapture::LogCapture() {
    engine::log::setSink([this](engine::log::Level level, const std::string& line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(line);
        if (level == engine::log::Level::Error) {
            errors_.push_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    // Detached first, so that no new line arrives while the errors are read without the lock.
    engine::log::setSink(nullptr);
    for (const auto& line : errors_) {
        ADD_FAILURE() << "Unexpected error line: " << line;
    }
}

std::vector<std::string> LogCapture::takeErrors() {
    const std::lock_guard lock(mutex_);
    // Empties only the errors; `lines_` keeps them.
    return std::exchange(errors_, {});
}

std::vector<std::string> LogCapture::getLines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

} // namespace test
