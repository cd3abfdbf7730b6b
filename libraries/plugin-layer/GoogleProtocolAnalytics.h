#pragma once

#include "plugins/Protocols.h"

namespace kelvarin::plugin::analytics {

enum class GALogLevel { None, Error, Warning, Info, Verbose };

/// The typed face of the Google Analytics plugin. The tracker and its state live in the plugin.
class GoogleProtocolAnalytics : public plugins::AnalyticsProtocol {
public:
    void configureTracker(const std::string& trackingId) const;
    void createTracker(const std::string& trackingId) const;
    void enableTracker(const std::string& trackingId) const;
    void setLogLevel(GALogLevel level) const;
    void setDryRun(bool enabled) const;
    void enableAdvertisingTracking(bool enabled) const;
    void dispatchHits() const;
    void dispatchPeriodically(int seconds) const;
    void stopPeriodicalDispatch() const;

    void setParameter(const std::string& key, const std::string& value) const;
    /// The name stays on the tracker: a screen-view hit doesn't carry it.
    void setScreenName(const std::string& name) const { setParameter("&cd", name); }
    void sendHit(const plugins::StringMap& hit) const;

    void trackScreen(const std::string& name) const;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, int value) const;
    void trackTiming(const std::string& category, int value, const std::string& variable,
                     const std::string& label) const;
    void trackException(const std::string& description, bool fatal) const;
    void trackSocial(const std::string& network, const std::string& action,
                     const std::string& target) const;
    void trackEcommerceTransactions(const std::string& id, const std::string& name,
                                    const std::string& category, float price) const;

    /// Hands the plugin a fixed hit of every type, for it to compare with its own.
    void doTests() const;

private:
    void testTrackScreenView() const;
    void testTrackEvent() const;
    void testTrackTiming() const;
    void testTrackException() const;
    void testTrackSocial() const;
    void testCustomDimensionAndMetric() const;
    void testEcommerceImpression() const;
    void testEcommerceAction() const;
};

} // namespace kelvarin::plugin::analytics
