/*
 * Collects the choice of assets for a native advanced ad into a map of strings. The flag setters
 * and the id setters end in the same private set(), which writes one entry under the asset's key.
 * A flag and an id for one asset therefore share an entry, and the later call wins:
 * setUsingBody(true) and then setUsingBodyId("body_view") leave asset_body as "body_view". Setters
 * return the builder so that calls can be chained, and build() hands the map over.
 */
#pragma once

#include "plugins/Peer.h"

namespace kelvarin::plugin::ads::admob {

enum class NativeAdAdvancedType { AppInstall, Content };

/// Says which assets a native advanced ad shows: each by a flag, or by the id of its view.
class NativeAdAdvancedDetailBuilder {
    using Self = NativeAdAdvancedDetailBuilder;

public:
    // These are the keys of the map that build() returns, public so that a reader of the map can
    // look entries up by the same constants.
    static constexpr const char* AssetHeadline = "asset_headline";
    static constexpr const char* AssetBody = "asset_body";
    static constexpr const char* AssetImage = "asset_image";
    static constexpr const char* AssetCallToAction = "asset_call_to_action";
    static constexpr const char* AssetIcon = "asset_icon";
    static constexpr const char* AssetMedia = "asset_media";
    static constexpr const char* AssetStarRating = "asset_star_rating";
    static constexpr const char* AssetStore = "asset_store";
    static constexpr const char* AssetPrice = "asset_price";
    static constexpr const char* AssetAdvertiser = "asset_advertiser";
    static constexpr const char* AssetLogo = "asset_logo";

    Self& setUsingHealine(bool used) { return use(AssetHeadline, used); }
    Self& setUsingBody(bool used) { return use(AssetBody, used); }
    Self& setUsingImage(bool used) { return use(AssetImage, used); }
    Self& setUsingCallToAction(bool used) { return use(AssetCallToAction, used); }
    Self& setUsingIcon(bool used) { return use(AssetIcon, used); }
    Self& setUsingMedia(bool used) { return use(AssetMedia, used); }
    Self& setUsingStarRating(bool used) { return use(AssetStarRating, used); }
    Self& setUsingStore(bool used) { return use(AssetStore, used); }
    Self& setUsingPrice(bool used) { return use(AssetPrice, used); }
    Self& setUsingAdvertiser(bool used) { return use(AssetAdvertiser, used); }
    Self& setUsingLogo(bool used) { return use(AssetLogo, used); }

    // The id goes in as given. An empty one is stored too, and does not take the asset out of the
    // map.
    Self& setUsingHealineId(const std::string& id) { return set(AssetHeadline, id); }
    Self& setUsingBodyId(const std::string& id) { return set(AssetBody, id); }
    Self& setUsingImageId(const std::string& id) { return set(AssetImage, id); }
    Self& setUsingCallToActionId(const std::string& id) { return set(AssetCallToAction, id); }
    Self& setUsingIconId(const std::string& id) { return set(AssetIcon, id); }
    Self& setUsingMediaId(const std::string& id) { return set(AssetMedia, id); }
    Self& setUsingStarRatingId(const std::string& id) { return set(AssetStarRating, id); }
    Self& setUsingStoreId(const std::string& id) { return set(AssetStore, id); }
    Self& setUsingPriceId(const std::string& id) { return set(AssetPrice, id); }
    Self& setUsingAdvertiserId(const std::string& id) { return set(AssetAdvertiser, id); }
    Self& setUsingLogoId(const std::string& id) { return set(AssetLogo, id); }

    // Returns a copy, so later calls on the builder leave a map already built unchanged. An asset
    // that no setter touched has no entry, which differs from an entry of "false".
    plugins::StringMap build() const { return assets_; }

private:
    // The flag is written as text because it shares the map with the ids.
    Self& use(const char* asset, bool used) { return set(asset, used ? "true" : "false"); }
    Self& set(const char* asset, const std::string& value) {
        assets_[asset] = value;
        return *this;
    }

    plugins::StringMap assets_;
};

} // namespace kelvarin::plugin::ads::admob
