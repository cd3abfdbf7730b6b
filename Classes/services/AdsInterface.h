#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace vorlisk {

/// Advertising, whichever network serves it. Sizes and positions are in design points.
class AdsInterface {
public:
    using InterstitialCallback = std::function<void()>;
    using RewardCallback = std::function<void(bool rewarded)>;

    virtual ~AdsInterface() = default;

    virtual void showBannerAd() = 0;
    virtual void hideBannerAd() = 0;
    virtual engine::Size getBannerAdSize() = 0;

    virtual void showNativeExpressAd(float width, float height, float x, float y) = 0;
    virtual void hideNativeExpressAd() = 0;

    /// The callback runs when the ad is over, or before this returns if none is ready.
    virtual void showInterstitialAd(const InterstitialCallback& callback) = 0;
    virtual bool hasInterstitialAd() const = 0;

    /// The callback runs when the video is over, or before this returns if none is ready.
    virtual void showRewardedVideo(const RewardCallback& callback) = 0;
    virtual bool hasRewardedVideo() const = 0;
};

} // namespace vorlisk
