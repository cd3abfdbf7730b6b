#include "services/MultiAnalytics.h"

namespace vorlisk {

void MultiAnalytics::addAnalytics(std::unique_ptr<AnalyticsInterface> service) {
    if (service) {
        services_.push_back(std::move(service));
    }
}

void MultiAnalytics::trackScreen(const std::string& name) const {
    forEach(&AnalyticsInterface::trackScreen, name);
}

void MultiAnalytics::trackEvent(const std::string& category, const std::string& action,
                                const std::string& label, float value) const {
    forEach(&AnalyticsInterface::trackEvent, category, action, label, value);
}

void MultiAnalytics::trackTiming(const std::string& category, int value, const std::string& name,
                                 const std::string& label) const {
    forEach(&AnalyticsInterface::trackTiming, category, value, name, label);
}

void MultiAnalytics::trackEcommerce(const std::string& productId, const std::string& name,
                                    const std::string& category, float price) const {
    forEach(&AnalyticsInterface::trackEcommerce, productId, name, category, price);
}

void MultiAnalytics::trackEcommerceImpression(std::vector<std::string> productIds,
                                              const std::string& listName) const {
    forEach(&AnalyticsInterface::trackEcommerceImpression, productIds, listName);
}

void MultiAnalytics::trackEcommerceActionClickView(const std::string& productId) const {
    forEach(&AnalyticsInterface::trackEcommerceActionClickView, productId);
}

void MultiAnalytics::trackEcommerceActionPurchase(const std::string& productId) const {
    forEach(&AnalyticsInterface::trackEcommerceActionPurchase, productId);
}

} // namespace vorlisk
