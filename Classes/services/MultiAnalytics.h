#pragma once

#include "services/AnalyticsInterface.h"

#include <memory>

namespace vorlisk {

/// Passes every report on to its services, in the order in which they were added.
class MultiAnalytics : public AnalyticsInterface {
public:
    void addAnalytics(std::unique_ptr<AnalyticsInterface> service);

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
    void forEach(auto operation, const auto&... arguments) const {
        for (const auto& service : services_) {
            (*service.*operation)(arguments...);
        }
    }

    std::vector<std::unique_ptr<AnalyticsInterface>> services_;
};

} // namespace vorlisk
