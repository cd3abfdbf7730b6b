/*
 * Lets the game report screens, events, timings and shop activity without depending on the service
 * behind the calls.
 */
#pragma once

#include <string>
#include <vector>

namespace vorlisk {

/// Reports what the player sees and does. Nothing comes back.
class AnalyticsInterface {
public:
    // Virtual because the factory hands services out as pointers to this base, and they are
    // destroyed through it.
    virtual ~AnalyticsInterface() = default;

    virtual void trackScreen(const std::string& name) const = 0;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::string& label, float value) const = 0;
    // The value sits between strings, and category, name and label share one type, so swapped
    // arguments still compile.
    virtual void trackTiming(const std::string& category, int value, const std::string& name,
                             const std::string& label) const = 0;
    virtual void trackEcommerce(const std::string& productId, const std::string& name,
                                const std::string& category, float price) const = 0;
    virtual void trackEcommerceImpression(std::vector<std::string> productIds,
                                          const std::string& listName) const = 0;
    virtual void trackEcommerceActionClickView(const std::string& productId) const = 0;
    virtual void trackEcommerceActionPurchase(const std::string& productId) const = 0;
};

} // namespace vorlisk
