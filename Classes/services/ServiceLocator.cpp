#include "services/ServiceLocator.h"

#include "services/AdsBuilder.h"
#include "services/MultiAnalytics.h"

namespace vorlisk {
namespace {

std::unique_ptr<AdsInterface> adsSlot;
std::unique_ptr<MultiAnalytics> analyticsSlot;

MultiAnalytics& fanOut() {
    if (!analyticsSlot) {
        analyticsSlot = std::make_unique<MultiAnalytics>();
    }
    return *analyticsSlot;
}

} // namespace

AdsInterface* ServiceLocator::getAds() {
    if (!adsSlot) {
        adsSlot = AdsBuilder(AdsBuilder::Type::Null).build();
    }
    return adsSlot.get();
}

void ServiceLocator::registerAds(std::unique_ptr<AdsInterface> ads) {
    adsSlot = std::move(ads);
}

void ServiceLocator::deregisterAds() {
    adsSlot.reset();
}

AnalyticsInterface* ServiceLocator::getAnalytics() {
    return &fanOut();
}

void ServiceLocator::registerAnalytics(std::unique_ptr<AnalyticsInterface> analytics) {
    fanOut().addAnalytics(std::move(analytics));
}

void ServiceLocator::deregisterAnalytics() {
    analyticsSlot.reset();
}

} // namespace vorlisk
