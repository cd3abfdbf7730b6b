#pragma once

#include "services/AdsInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace vorlisk {

/// Makes an advertising service from its type and its ad unit ids.
class AdsBuilder {
public:
    enum class Type { Null, Google, Disabled };

    explicit AdsBuilder(Type type) : type_(type) {}

    AdsBuilder& setBannerAdId(const std::string& id);
    AdsBuilder& setNativeExpressAdId(const std::string& id);
    AdsBuilder& setInterstitialAdId(const std::vector<std::string>& ids);
    AdsBuilder& setRewardedVideoId(const std::vector<std::string>& ids);

    /// Null for a type that doesn't exist.
    std::unique_ptr<AdsInterface> build() const;

private:
    Type type_;
    std::string bannerId_;
    std::string nativeExpressId_;
    std::vector<std::string> interstitialIds_;
    std::vector<std::string> rewardedVideoIds_;
};

} // namespace vorlisk
