/*
 * Passes requests for ads on to the platform's plugin by function name, and works out where an ad
 * goes on the screen. Ads are known by their id. The create methods note each ad's size in sizes_,
 * which moveAd and getAdSizeInPixels read later, so an ad has to be created before it can be
 * placed by its size. The show methods for banners and native express ads combine creating,
 * showing and moving.
 */
#include "plugin-layer/AdmobProtocolAds.h"

#include "plugin-layer/CallFunction.h"

namespace kelvarin::plugin::ads {

using detail::callFunction;
using AdSize = AdmobProtocolAds::AdSize;

const AdSize AdSize::Banner{"0", 320, 50};
const AdSize AdSize::LargeBanner{"1", 320, 100};
const AdSize AdSize::MediumRectangle{"2", 300, 250};
const AdSize AdSize::FullBanner{"3", 468, 60};
const AdSize AdSize::Leaderboard{"4", 728, 90};
const AdSize AdSize::Skyscraper{"5", 120, 600};
// Has two named constants where the others have a fixed width and height.
const AdSize AdSize::SmartBanner{"6", FullWidth, AutomaticHeight};

void AdmobProtocolAds::initialize(const std::string& appId) const {
    // The function is named by a string, here and in the calls below, so the compiler does not
    // notice a misspelt one.
    callFunction(this, "initialize", appId);
}

void AdmobProtocolAds::addTestDevice(const std::string& hash) const {
    callFunction(this, "addTestDevice", hash);
}

void AdmobProtocolAds::configMediationAdColony(const StringMap& settings) const {
    callFunction(this, "configMediationAdColony", settings);
}

void AdmobProtocolAds::createBannerAd(const std::string& adId, int width, int height) {
    callFunction(this, "createBannerAd", adId, width, height);
    // An entry that exists is left alone: creating 320 by 50 and then 320 by 100 under one id
    // keeps 320 by 50 until destroyAd removes it.
    sizes_.try_emplace(adId, width, height);
}

void AdmobProtocolAds::createNativeExpressAd(const std::string& adId, int width, int height) {
    callFunction(this, "createNativeExpressAd", adId, width, height);
    sizes_.try_emplace(adId, width, height);
}

void AdmobProtocolAds::createNativeAdvancedAd(const std::string& adId,
                                              admob::NativeAdAdvancedType type,
                                              const std::string& layoutId, int width, int height,
                                              const StringMap& assets) {
    // The type crosses over as a plain number, so the values of the enum are part of the interface
    // with the platform.
    callFunction(this, "createNativeAdvancedAd", adId, static_cast<int>(type), layoutId, width,
                 height, assets);
    sizes_.try_emplace(adId, width, height);
}

void AdmobProtocolAds::destroyAd(const std::string& adId) {
    callFunction(this, "destroyAd", adId);
    // Forgetting the size lets a later creation under the same id record a new one.
    sizes_.erase(adId);
}

void AdmobProtocolAds::showAd(const std::string& adId) const {
    callFunction(this, "showAd", adId);
}

void AdmobProtocolAds::hideAd(const std::string& adId) const {
    callFunction(this, "hideAd", adId);
}

void AdmobProtocolAds::moveAd(const std::string& adId, int x, int y) const {
    callFunction(this, "moveAd", adId, x, y);
}

// Uses the size noted at creation. For an unknown id that is 0 by 0, so a right or bottom position
// then lies on the very edge of the screen.
void AdmobProtocolAds::moveAd(const std::string& adId, Position position) const {
    const auto [width, height] = getAdSize(adId);
    const auto [x, y] = computeAdViewPosition(position, width, height);
    moveAd(adId, x, y);
}

int AdmobProtocolAds::getSizeInPixels(int size) const {
    return callFunction<int>(this, "getSizeInPixels", size);
}

AdmobProtocolAds::Pair AdmobProtocolAds::getAdSize(const std::string& adId) const {
    const auto found = sizes_.find(adId);
    // An unknown id gives a pair of zeros, not an error.
    return found != sizes_.end() ? found->second : Pair();
}

AdmobProtocolAds::Pair AdmobProtocolAds::getAdSizeInPixels(const std::string& adId) const {
    const auto [width, height] = getAdSize(adId);
    return {getSizeInPixels(width), getSizeInPixels(height)};
}

// Takes the ad's size in its own units and gives the top left corner in pixels. On a screen of
// 1080 by 1920, an ad of 320 by 50 at 3 pixels a unit measures 960 by 150, so right is 120 and
// bottom is 1770. Bottom then gives (60, 1770) and Center gives (60, 885).
AdmobProtocolAds::Pair AdmobProtocolAds::computeAdViewPosition(Position position, int width,
                                                               int height) const {
    const int screenWidth = callFunction<int>(this, "getRealScreenWidthInPixels");
    const int screenHeight = callFunction<int>(this, "getRealScreenHeightInPixels");
    // The largest x at which the ad still fits. It is negative for an ad wider than the screen,
    // and half of it centres the ad in either case.
    const int right = screenWidth - getSizeInPixels(width);
    const int bottom = screenHeight - getSizeInPixels(height);
    switch (position) {
    case Position::Center:
        return {right / 2, bottom / 2};
    case Position::Top:
        return {right / 2, 0};
    case Position::TopRight:
        return {right, 0};
    case Position::Bottom:
        return {right / 2, bottom};
    case Position::BottomLeft:
        return {0, bottom};
    case Position::BottomRight:
        return {right, bottom};
    // Any position not listed above goes to the top left corner.
    default:
        return {0, 0};
    }
}

void AdmobProtocolAds::showBannerAd(const std::string& adId, int width, int height) {
    // Remembers the banner shown last; a later call replaces it, but does not destroy the earlier
    // ad.
    banner_ = {adId, width, height};
    createBannerAd(adId, width, height);
    showAd(adId);
}

void AdmobProtocolAds::showBannerAd(const std::string& adId, const AdSize& size,
                                    Position position) {
    // Must run before the move, because it sets banner_ and creates the ad, while moveBannerAd is
    // given no id.
    showBannerAd(adId, size.width, size.height);
    moveBannerAd(position);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height) {
    // Kept apart from banner_, so a banner and a native express ad can be remembered side by side.
    nativeExpress_ = {adId, width, height};
    createNativeExpressAd(adId, width, height);
    showAd(adId);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height,
                                           Position position) {
    showNativeExpressAd(adId, width, height);
    moveNativeExpressAd(position);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height, int x,
                                           int y) {
    // The same order as for a position: the ad is created and shown first, then moved.
    showNativeExpressAd(adId, width, height);
    moveNativeExpressAd(x, y);
}

void AdmobProtocolAds::loadInterstitialAd(const std::string& adId) const {
    callFunction(this, "loadInterstitialAd", adId);
}

// Takes no id, unlike the loading, so the choice of the ad is left to the platform's side.
void AdmobProtocolAds::showInterstitialAd() const {
    callFunction(this, "showInterstitialAd");
}

bool AdmobProtocolAds::hasInterstitialAd() const {
    return callFunction<bool>(this, "hasInterstitialAd");
}

void AdmobProtocolAds::loadRewardedAd(const std::string& adId) const {
    callFunction(this, "loadRewardedAd", adId);
}

void AdmobProtocolAds::showRewardedAd() const {
    callFunction(this, "showRewardedAd");
}

// Asks the platform each time; nothing about loaded ads is kept here.
bool AdmobProtocolAds::hasRewardedAd() const {
    return callFunction<bool>(this, "hasRewardedAd");
}

} // namespace kelvarin::plugin::ads
