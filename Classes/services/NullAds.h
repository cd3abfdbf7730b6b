#pragma once

#include "services/AdsInterface.h"

namespace vorlisk {

/// Shows nothing, and answers every request at once.
class NullAds : public AdsInterface {
public:
    void showBannerAd() override {}
    void hideBannerAd() override {}
    engine::Size getBannerAdSize() override { return {}; }

    void showNativeExpressAd(float, float, float, float) override {}
    void hideNativeExpressAd() override {}

    void showInterstitialAd(const InterstitialCallback& callback) override { callback(); }
    bool hasInterstitialAd() const override { return false; }

    void showRewardedVideo(const RewardCallback& callback) override { callback(false); }
    bool hasRewardedVideo() const override { return false; }
};

} // namespace vorlisk
