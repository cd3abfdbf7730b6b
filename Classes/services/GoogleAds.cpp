/*
 * Serves ads through the AdMob plugin and keeps the game's callbacks until the plugin reports a
 * result. A show call queues its callback, the plugin's listener passes the result code to the
 * main thread, and onResult resumes the music, completes the queue and loads the next ad. If no ad
 * is ready, the callback runs at once and a load is requested for the next time.
 */
#include "services/GoogleAds.h"

#include "Settings.h"
#include "common/SoundManager.h"
#include "common/Units.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "plugin-layer/KelvarinPluginManager.h"

namespace vorlisk {
namespace {

using kelvarin::plugin::AdsPluginType;
using kelvarin::plugin::KelvarinPluginManager;
using kelvarin::plugin::ads::AdmobProtocolAds;
using plugins::AdsResult;
using AdSize = AdmobProtocolAds::AdSize;

/// A callback stays queued while it runs, and whatever it queues is completed too.
template <class Callback, class... Arguments>
void complete(std::deque<Callback>& callbacks, Arguments... arguments) {
    // Adding to the back of a deque leaves references to its elements valid, so a callback that
    // queues another one while running isn't moved under its own feet.
    for (; !callbacks.empty(); callbacks.pop_front()) {
        callbacks.front()(arguments...);
    }
}

} // namespace

GoogleAds::GoogleAds(const std::string& bannerId, const std::string& nativeExpressId,
                     const std::vector<std::string>& interstitialIds,
                     const std::vector<std::string>& rewardedVideoIds)
    : bannerId_(bannerId), nativeExpressId_(nativeExpressId),
      interstitialIds_(interstitialIds.begin(), interstitialIds.end()),
      rewardedVideoIds_(rewardedVideoIds.begin(), rewardedVideoIds.end()),
      admob_(kelvarin::plugin::facadeOf<AdmobProtocolAds>(
          KelvarinPluginManager::getInstance()->loadAdsPlugin(AdsPluginType::Admob))) {
    admob_->initialize(settings::AdsAppId);
    loadInterstitialAd();
    loadRewardedVideo();
    // The listener takes a weak pointer to self_, which exists by now because members are
    // initialized before the constructor's body runs.
    listenForResults();
    admob_->createBannerAd(bannerId_, AdSize::FullWidth, AdSize::AutomaticHeight);
    admob_->moveAd(bannerId_, plugins::AdsPosition::Top);
}

GoogleAds::~GoogleAds() {
    if (admob_->getPeer()) {
        KelvarinPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::Admob);
    }
}

engine::Size GoogleAds::getBannerAdSize() {
    const auto inPoints = [this](int size) {
        return convertPixelToPoint(static_cast<float>(admob_->getSizeInPixels(size)));
    };
    return {inPoints(AdSize::FullWidth), inPoints(AdSize::AutomaticHeight)};
}

// The units differ: the plugin takes the size in dp but the position in pixels. The casts drop the
// fraction, so 320.7 becomes 320.
void GoogleAds::showNativeExpressAd(float width, float height, float x, float y) {
    admob_->createNativeExpressAd(nativeExpressId_, static_cast<int>(convertPointToDp(width)),
                                  static_cast<int>(convertPointToDp(height)));
    admob_->showAd(nativeExpressId_);
    admob_->moveAd(nativeExpressId_, static_cast<int>(convertPointToPixel(x)),
                   static_cast<int>(convertPointToPixel(y)));
}

void GoogleAds::showInterstitialAd(const InterstitialCallback& callback) {
    if (hasInterstitialAd()) {
        // Queued before the ad is shown, so the callback is in place whenever the closing result
        // arrives.
        interstitialCallbacks_.push_back(callback);
        admob_->showInterstitialAd();
    } else {
        callback();
        loadInterstitialAd();
    }
}

void GoogleAds::showRewardedVideo(const RewardCallback& callback) {
    if (hasRewardedVideo()) {
        rewardCallbacks_.push_back(callback);
        admob_->showRewardedAd();
    } else {
        // No video was watched, so the answer is false.
        callback(false);
        loadRewardedVideo();
    }
}

// The task on the main thread may run after the service is gone. It carries only a weak pointer
// and reaches the service only if the lock succeeds.
void GoogleAds::listenForResults() {
    admob_->setResultListener([weakSelf = std::weak_ptr(self_)](int code, const std::string&) {
        engine::scheduler().runOnMainThread([weakSelf, code] {
            if (const auto self = weakSelf.lock()) {
                (*self)->onResult(static_cast<AdsResult>(code));
            }
        });
    });
}

void GoogleAds::onResult(AdsResult result) {
    switch (result) {
    case AdsResult::InterstitialOpened:
    case AdsResult::VideoOpened:
        Singleton<SoundManager>::get().pauseMusic();
        break;
    case AdsResult::InterstitialClosed:
        Singleton<SoundManager>::get().resumeMusic();
        flushInterstitialAdCallbacks();
        loadInterstitialAd();
        break;
    // If a reward came first, it has already completed the queue with true, so this false reaches
    // nobody. Without a reward, the waiting callbacks get false here.
    case AdsResult::VideoClosed:
        Singleton<SoundManager>::get().resumeMusic();
        flushRewardedVideoCallbacks(false);
        loadRewardedVideo();
        break;
    // Loads nothing, as the next video is requested when this one closes.
    case AdsResult::VideoRewarded:
        Singleton<SoundManager>::get().resumeMusic();
        flushRewardedVideoCallbacks(true);
        break;
    }
}

// With ids A, B and C, successive loads use A, B, C, C and so on.
void GoogleAds::loadInterstitialAd() {
    if (interstitialIds_.empty()) {
        engine::log::debug("[ADS] INTERSTITIAL ADS ID LIST IS EMPTY");
        return;
    }
    // Copied, because popping the front would destroy the string a reference pointed to.
    const std::string id = interstitialIds_.front();
    engine::log::debug("[ADS] INTERSTITIAL ADS ID = %s", id);
    // Each id is used once, and the last one for good.
    if (interstitialIds_.size() > 1) {
        interstitialIds_.pop_front();
    }
    admob_->loadInterstitialAd(id);
}

// The ids rotate instead of being used up: with A and B, successive loads use A, B, A, B.
void GoogleAds::loadRewardedVideo() {
    if (rewardedVideoIds_.empty()) {
        return;
    }
    const std::string id = rewardedVideoIds_.front();
    rewardedVideoIds_.pop_front();
    rewardedVideoIds_.push_back(id);
    admob_->loadRewardedAd(id);
}

void GoogleAds::flushInterstitialAdCallbacks() {
    complete(interstitialCallbacks_);
}

void GoogleAds::flushRewardedVideoCallbacks(bool rewarded) {
    complete(rewardCallbacks_, rewarded);
}

} // namespace vorlisk
