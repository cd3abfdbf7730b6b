/*
 * Collects ad unit ids through chained setters and turns them into an advertising service. The
 * setters only store, so their order doesn't matter, and a later call replaces the earlier value.
 */
#include "services/AdsBuilder.h"

#include "services/GoogleAds.h"
#include "services/NullAds.h"

namespace vorlisk {

AdsBuilder& AdsBuilder::setBannerAdId(const std::string& id) {
    bannerId_ = id;
    return *this;
}

AdsBuilder& AdsBuilder::setNativeExpressAdId(const std::string& id) {
    nativeExpressId_ = id;
    return *this;
}

AdsBuilder& AdsBuilder::setInterstitialAdId(const std::vector<std::string>& ids) {
    interstitialIds_ = ids;
    return *this;
}

AdsBuilder& AdsBuilder::setRewardedVideoId(const std::vector<std::string>& ids) {
    rewardedVideoIds_ = ids;
    return *this;
}

// Null and Disabled both give the service that takes no ids. The builder isn't changed, so it can
// build again.
std::unique_ptr<AdsInterface> AdsBuilder::build() const {
    switch (type_) {
    case Type::Null:
    case Type::Disabled:
        return std::make_unique<NullAds>();
    case Type::Google:
        return std::make_unique<GoogleAds>(bannerId_, nativeExpressId_, interstitialIds_,
                                           rewardedVideoIds_);
    }
    return nullptr;
}

} // namespace vorlisk
