/*
 * Sends the game's reports to Google Analytics through the plugin. Most reports build a hit that
 * starts with the platform dimension, then fetch the tracker through enabledTracker and send it.
 * Product reports travel on screen view hits, with the products or the action attached.
 */
#include "services/GoogleAnalytics.h"

#include "Settings.h"
#include "engine/core/Value.h"
#include "plugin-layer/HitBuilders.h"
#include "plugin-layer/KelvarinPluginManager.h"

namespace vorlisk {
namespace {

using namespace kelvarin::plugin::analytics;
using namespace kelvarin::plugin::analytics::HitBuilders;
using kelvarin::plugin::AnalyticsPluginType;
using kelvarin::plugin::KelvarinPluginManager;

constexpr unsigned PlatformDimension = 1;

// Hits built in this file start here, so a dimension added here reaches them all.
template <class Builder>
Builder newHit() {
    return Builder().setCustomDimension(PlatformDimension, "Android");
}

// Callers have nothing but the id, so name and category are left blank and the id alone tells
// products apart.
Product productWithId(const std::string& id) {
    return Product().setCategory("").setName("").setId(id);
}

// Shared by the click and purchase reports, which differ only in the action they pass.
StringMap productHit(const std::string& productId, const std::string& action) {
    auto hit = newHit<ScreenViewBuilder>();
    return hit.addProduct(productWithId(productId)).setProductAction(ProductAction(action)).build();
}

} // namespace

GoogleAnalytics::GoogleAnalytics()
    : plugin_(kelvarin::plugin::facadeOf<Plugin>(
          KelvarinPluginManager::getInstance()->loadAnalyticsPlugin(AnalyticsPluginType::Google))) {
    plugin_->configureTracker(settings::AnalyticsTrackingId);
    plugin_->setLogLevel(GALogLevel::Verbose);
    plugin_->setDebugMode(false);
    plugin_->setDryRun(false);
}

GoogleAnalytics::~GoogleAnalytics() {
    if (plugin_->getPeer()) {
        KelvarinPluginManager::getInstance()->unloadAnalyticsPlugin(AnalyticsPluginType::Google);
    }
}

// Enables the tracker again before each report, so the senders below should go through this rather
// than use plugin_ directly.
const GoogleAnalytics::Plugin& GoogleAnalytics::enabledTracker() const {
    plugin_->enableTracker(settings::AnalyticsTrackingId);
    return *plugin_;
}

void GoogleAnalytics::trackScreen(const std::string& name) const {
    const Plugin& tracker = enabledTracker();
    // The name is set on the tracker and not on the hit, so it has to come before the send.
    tracker.setScreenName(name);
    tracker.sendHit(newHit<ScreenViewBuilder>().build());
}

void GoogleAnalytics::trackEvent(const std::string& category, const std::string& action,
                                 const std::string& label, float value) const {
    auto hit = newHit<EventBuilder>();
    hit.setCategory(category).setAction(action).setLabel(label);
    // The hit takes a whole number, so the fraction of the value is not kept.
    hit.setValue(engine::Value(value).asInt());
    enabledTracker().sendHit(hit.build());
}

void GoogleAnalytics::trackTiming(const std::string& category, int value, const std::string& name,
                                  const std::string& label) const {
    // What the interface calls name goes into the hit as the timing variable.
    auto hit = newHit<TimingBuilder>();
    hit.setCategory(category).setVariable(name).setValue(value).setLabel(label);
    enabledTracker().sendHit(hit.build());
}

void GoogleAnalytics::trackEcommerce(const std::string& productId, const std::string& name,
                                     const std::string& category, float price) const {
    // Goes through the plugin's own transaction call instead of a hit, so the platform dimension
    // isn't added here.
    enabledTracker().trackEcommerceTransactions(productId, name, category, price);
}

// The whole list goes out as one hit, with an impression for each id. An empty list still sends
// the hit, just without impressions.
void GoogleAnalytics::trackEcommerceImpression(std::vector<std::string> productIds,
                                               const std::string& listName) const {
    auto hit = newHit<ScreenViewBuilder>();
    for (const std::string& id : productIds) {
        hit.addImpression(productWithId(id), listName);
    }
    enabledTracker().sendHit(hit.build());
}

void GoogleAnalytics::trackEcommerceActionClickView(const std::string& productId) const {
    // Reported as a click action, carried by a screen view hit.
    enabledTracker().sendHit(productHit(productId, ProductAction::ActionClick));
}

void GoogleAnalytics::trackEcommerceActionPurchase(const std::string& productId) const {
    enabledTracker().sendHit(productHit(productId, ProductAction::ActionPurchase));
}

} // namespace vorlisk
