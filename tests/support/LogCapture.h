#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// Collects the log while it lives. An error line that no one has taken by then fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The error lines since the last call: `EXPECT_THAT(log.takeErrors(), ElementsAre(...))`.
    std::vector<std::string> takeErrors();
    /// Every line so far, of every level.
    std::vector<std::string> getLines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

} // namespace test
