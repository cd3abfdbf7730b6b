#pragma once

#include "services/AnalyticsInterface.h"

namespace vorlisk {

/// Reports nothing.
class NullAnalytics : public AnalyticsInterface {
public:
    void trackScreen(const std::string&) const override {}
    void trackEvent(const std::string&, const std::string&, const std::string&,
                    float) const override {}
    void trackTiming(const std::string&, int, const std::string&,
                     const std::string&) const override {}
    void trackEcommerce(const std::string&, const std::string&, const std::string&,
                        float) const override {}
    void trackEcommerceImpression(std::vector<std::string>, const std::string&) const override {}
    void trackEcommerceActionClickView(const std::string&) const override {}
    void trackEcommerceActionPurchase(const std::string&) const override {}
};

} // namespace vorlisk
