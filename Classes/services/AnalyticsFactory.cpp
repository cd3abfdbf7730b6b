/*
 * Picks the analytics service for a type and hands ownership to the caller.
 */
#include "services/AnalyticsFactory.h"

#include "services/GoogleAnalytics.h"
#include "services/NullAnalytics.h"

namespace vorlisk {

std::unique_ptr<AnalyticsInterface> AnalyticsFactory::create(Type type) {
    // Relies on the enum's order: Default and Google come before Null.
    if (type < Type::Null) {
        return std::make_unique<GoogleAnalytics>();
    }
    return std::make_unique<NullAnalytics>();
}

} // namespace vorlisk
