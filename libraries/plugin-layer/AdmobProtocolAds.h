/*
 * Declares the calls for AdMob ads: those placed on the screen are created, shown, moved, hidden
 * and destroyed by ad id, while interstitial and rewarded ads are loaded by id and then shown
 * without one. sizes_ holds a size for each ad id, and banner_ and nativeExpress_ hold the id and
 * size behind the shorthand calls, which take no id and pass the remembered one to moveAd, hideAd
 * or getSizeInPixels. So a banner or native express ad has to be shown through this class before
 * its shorthands have an ad to act on.
 */
#pragma once

#include "plugin-layer/NativeAdAdvanced.h"
#include "plugins/Protocols.h"

#include <unordered_map>

namespace kelvarin::plugin::ads {

/// The typed face of the AdMob plugin. It remembers the sizes of its ads, so that they can be
/// placed by position. Sizes are in density-independent pixels; x and y are screen pixels from the
/// top left.
class AdmobProtocolAds : public plugins::AdsProtocol {
public:
    using Position = plugins::AdsPosition;
    using Pair = std::pair<int, int>;

    struct AdSize {
        // Both markers are negative, so neither can be mistaken for a real width or height.
        static constexpr int FullWidth = -1;
        static constexpr int AutomaticHeight = -2;

        // Only declared here: AdSize is incomplete until its closing brace, so the class can't
        // hold constexpr objects of its own type, and the definitions stand outside it.
        static const AdSize Banner;
        static const AdSize LargeBanner;
        static const AdSize MediumRectangle;
        static const AdSize FullBanner;
        static const AdSize Leaderboard;
        static const AdSize Skyscraper;
        static const AdSize SmartBanner;

        const std::string& getDescription() const { return description; }
        // Lets an AdSize pass where a string is expected. The reference points into this object,
        // so it must not outlive it.
        operator const std::string&() const { return description; }

        std::string description;
        int width = 0;
        int height = 0;
    };

    void initialize(const std::string& appId) const;
    void addTestDevice(const std::string& hash) const;
    void configMediationAdColony(const plugins::StringMap& settings) const;

    /// An id keeps the first size that it was created with, until it is destroyed.
    void createBannerAd(const std::string& adId, int width, int height);
    void createNativeExpressAd(const std::string& adId, int width, int height);
    void createNativeAdvancedAd(const std::string& adId, admob::NativeAdAdvancedType type,
                                const std::string& layoutId, int width, int height,
                                const plugins::StringMap& assets);
    void destroyAd(const std::string& adId);
    void showAd(const std::string& adId) const;
    void hideAd(const std::string& adId) const;
    void moveAd(const std::string& adId, int x, int y) const;
    void moveAd(const std::string& adId, Position position) const;

    int getSizeInPixels(int size) const;
    Pair getAdSize(const std::string& adId) const;
    Pair getAdSizeInPixels(const std::string& adId) const;
    Pair computeAdViewPosition(Position position, int width, int height) const;

    void showBannerAd(const std::string& adId, int width, int height);
    void showBannerAd(const std::string& adId, const AdSize& size, Position position);
    // Acts on the ad in banner_, whichever id that holds now; an ad shown earlier under another id
    // is reached through moveAd with its id.
    void moveBannerAd(Position position) const { moveAd(banner_.id, position); }
    void moveBannerAd(int x, int y) const { moveAd(banner_.id, x, y); }
    void hideBannerAd() const { hideAd(banner_.id); }
    // banner_.width starts at 0, so that is what gets converted until a banner size has been
    // recorded.
    int getBannerWidthInPixels() const { return getSizeInPixels(banner_.width); }
    int getBannerHeightInPixels() const { return getSizeInPixels(banner_.height); }

    void showNativeExpressAd(const std::string& adId, int width, int height);
    void showNativeExpressAd(const std::string& adId, int width, int height, Position position);
    void showNativeExpressAd(const std::string& adId, int width, int height, int x, int y);
    void moveNativeExpressAd(Position position) const { moveAd(nativeExpress_.id, position); }
    void moveNativeExpressAd(int x, int y) const { moveAd(nativeExpress_.id, x, y); }
    void hideNativeExpressAd() const { hideAd(nativeExpress_.id); }

    void loadInterstitialAd(const std::string& adId) const;
    void showInterstitialAd() const;
    bool hasInterstitialAd() const;

    void loadRewardedAd(const std::string& adId) const;
    void showRewardedAd() const;
    bool hasRewardedAd() const;

private:
    struct ShownAd {
        std::string id;
        int width = 0;
        int height = 0;
    };

    std::unordered_map<std::string, Pair> sizes_;
    ShownAd banner_;
    ShownAd nativeExpress_;
};

} // namespace kelvarin::plugin::ads
