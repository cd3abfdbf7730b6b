#pragma once

#include "engine/core/Handle.h"
#include "plugin-layer/AdmobProtocolAds.h"
#include "services/AdsInterface.h"

#include <deque>

namespace vorlisk {

/// Advertising through AdMob. It keeps one interstitial and one video loaded, and pauses the music
/// while either covers the game. The plugin has a single listener, which the newest service takes.
class GoogleAds : public AdsInterface {
public:
    GoogleAds(const std::string& bannerId, const std::string& nativeExpressId,
              const std::vector<std::string>& interstitialIds,
              const std::vector<std::string>& rewardedVideoIds);
    GoogleAds(const GoogleAds&) = delete;
    GoogleAds& operator=(const GoogleAds&) = delete;
    ~GoogleAds() override;

    void showBannerAd() override { admob_->showAd(bannerId_); }
    void hideBannerAd() override { admob_->hideAd(bannerId_); }
    engine::Size getBannerAdSize() override;

    void showNativeExpressAd(float width, float height, float x, float y) override;
    void hideNativeExpressAd() override { admob_->hideAd(nativeExpressId_); }

    void showInterstitialAd(const InterstitialCallback& callback) override;
    bool hasInterstitialAd() const override { return admob_->hasInterstitialAd(); }

    void showRewardedVideo(const RewardCallback& callback) override;
    bool hasRewardedVideo() const override { return admob_->hasRewardedAd(); }

private:
    void listenForResults();
    void onResult(plugins::AdsResult result);
    void loadInterstitialAd();
    void loadRewardedVideo();
    void flushInterstitialAdCallbacks();
    void flushRewardedVideoCallbacks(bool rewarded);

    std::string bannerId_;
    std::string nativeExpressId_;
    std::deque<std::string> interstitialIds_;
    std::deque<std::string> rewardedVideoIds_;
    std::deque<InterstitialCallback> interstitialCallbacks_;
    std::deque<RewardCallback> rewardCallbacks_;
    engine::Handle<kelvarin::plugin::ads::AdmobProtocolAds> admob_;

    /// A result on its way to the main thread holds this weakly, and is dropped if it has expired.
    const std::shared_ptr<GoogleAds*> self_ = std::make_shared<GoogleAds*>(this);
};

} // namespace vorlisk
