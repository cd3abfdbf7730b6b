#pragma once

#include "engine/core/Handle.h"
#include "plugin-layer/GoogleProtocolAnalytics.h"
#include "services/AnalyticsInterface.h"

namespace vorlisk {

/// Turns each report into a Google Analytics hit.
class GoogleAnalytics : public AnalyticsInterface {
public:
    GoogleAnalytics();
    GoogleAnalytics(const GoogleAnalytics&) = delete;
    GoogleAnalytics& operator=(const GoogleAnalytics&) = delete;
    ~GoogleAnalytics() override;

    void trackScreen(const std::string& name) const override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, float value) const override;
    void trackTiming(const std::string& category, int value, const std::string& name,
                     const std::string& label) const override;
    void trackEcommerce(const std::string& productId, const std::string& name,
                        const std::string& category, float price) const override;
    void trackEcommerceImpression(std::vector<std::string> productIds,
                                  const std::string& listName) const override;
    void trackEcommerceActionClickView(const std::string& productId) const override;
    void trackEcommerceActionPurchase(const std::string& productId) const override;

private:
    using Plugin = kelvarin::plugin::analytics::GoogleProtocolAnalytics;

    /// The plugin, with the game's tracker made the current one.
    const Plugin& enabledTracker() const;

    engine::Handle<Plugin> plugin_;
};

} // namespace vorlisk
