#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// Notes what the game reports to its analytics: a screen by its name, and an event as
/// "category|action|label|value".
class AnalyticsCapture {
public:
    AnalyticsCapture();

    /// The reports since the last call.
    std::vector<std::string> take() { return std::exchange(*reports_, {}); }

private:
    std::shared_ptr<std::vector<std::string>> reports_;
};

} // namespace test
