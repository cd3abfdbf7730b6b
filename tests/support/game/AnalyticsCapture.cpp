/*
 * Puts a service in the locator that appends each report to a list shared with the capture. Both
 * own the list, because the service stays registered when the capture is gone and may still write
 * to it.
 */
#include "support/game/AnalyticsCapture.h"

#include "engine/core/Format.h"
#include "services/NullAnalytics.h"
#include "services/ServiceLocator.h"

namespace test {
namespace {

using Reports = std::vector<std::string>;

class NotingAnalytics : public vorlisk::NullAnalytics {
public:
    explicit NotingAnalytics(std::shared_ptr<Reports> reports) : reports_(std::move(reports)) {}

    void trackScreen(const std::string& name) const override { reports_->push_back(name); }
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, float value) const override {
        // %g drops trailing zeros, so a value of 1 ends the line as "|1".
        reports_->push_back(engine::format("%s|%s|%s|%g", category, action, label, value));
    }

private:
    std::shared_ptr<Reports> reports_;
};

} // namespace

AnalyticsCapture::AnalyticsCapture() : reports_(std::make_shared<Reports>()) {
    vorlisk::ServiceLocator::registerAnalytics(std::make_unique<NotingAnalytics>(reports_));
}

} // namespace test
