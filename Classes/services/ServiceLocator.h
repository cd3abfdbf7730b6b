#pragma once

#include "services/AdsInterface.h"
#include "services/AnalyticsInterface.h"

#include <memory>

namespace vorlisk {

/// Where the game finds its advertising and analytics. Neither is ever null: until a service is
/// registered, one that does nothing stands in.
class ServiceLocator {
public:
    static AdsInterface* getAds();
    /// Replaces the previous service.
    static void registerAds(std::unique_ptr<AdsInterface> ads);
    static void deregisterAds();

    static AnalyticsInterface* getAnalytics();
    /// Joins the services registered before it.
    static void registerAnalytics(std::unique_ptr<AnalyticsInterface> analytics);
    static void deregisterAnalytics();
};

} // namespace vorlisk
