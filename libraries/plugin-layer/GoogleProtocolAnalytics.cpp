/*
 * Turns analytics calls into plugin calls by name through callFunction. Settings go out one by
 * one, while the track methods fill a hit builder, flatten it with build and pass the map to
 * sendHit. No state is kept here: the screen name, for one, is set on the tracker before the hit
 * that relies on it. The test methods build hits from fixed values in the same way, but hand each
 * to its own plugin method instead of sendHit.
 */
#include "plugin-layer/GoogleProtocolAnalytics.h"

#include "plugin-layer/CallFunction.h"
#include "plugin-layer/HitBuilders.h"

namespace kelvarin::plugin::analytics {
namespace {

using namespace HitBuilders;
using detail::callFunction;

// The number makes the texts distinct: sampleProduct(2, 3.0f) has id2, name2, category2 and the
// price 3. The chain yields a reference to the temporary Product, so the return by value must copy
// it before the temporary dies.
Product sampleProduct(int number, float price) {
    const std::string suffix = std::to_string(number);
    return Product()
        .setId("id" + suffix)
        .setName("name" + suffix)
        .setCategory("category" + suffix)
        .setPrice(price);
}

} // namespace

void GoogleProtocolAnalytics::configureTracker(const std::string& trackingId) const {
    callFunction(this, "configureTracker", trackingId);
}

void GoogleProtocolAnalytics::createTracker(const std::string& trackingId) const {
    callFunction(this, "createTracker", trackingId);
}

void GoogleProtocolAnalytics::enableTracker(const std::string& trackingId) const {
    callFunction(this, "enableTracker", trackingId);
}

void GoogleProtocolAnalytics::setLogLevel(GALogLevel level) const {
    // An enum class isn't an Argument, so the level is cast. It travels as its position in
    // GALogLevel, where None is 0, Warning 2 and Verbose 4.
    callFunction(this, "setLogLevel", static_cast<int>(level));
}

void GoogleProtocolAnalytics::setDryRun(bool enabled) const {
    callFunction(this, "setDryRun", enabled);
}

void GoogleProtocolAnalytics::enableAdvertisingTracking(bool enabled) const {
    callFunction(this, "enableAdvertisingTracking", enabled);
}

void GoogleProtocolAnalytics::dispatchHits() const {
    callFunction(this, "dispatchHits");
}

void GoogleProtocolAnalytics::dispatchPeriodically(int seconds) const {
    callFunction(this, "dispatchPeriodically", seconds);
}

void GoogleProtocolAnalytics::stopPeriodicalDispatch() const {
    callFunction(this, "stopPeriodicalDispatch");
}

void GoogleProtocolAnalytics::setParameter(const std::string& key, const std::string& value) const {
    callFunction(this, "setParameter", key, value);
}

void GoogleProtocolAnalytics::sendHit(const StringMap& hit) const {
    callFunction(this, "sendHit", hit);
}

void GoogleProtocolAnalytics::trackScreen(const std::string& name) const {
    // The name must reach the tracker first, or the hit would go out under the name set before.
    setScreenName(name);
    sendHit(ScreenViewBuilder().build());
}

void GoogleProtocolAnalytics::trackEvent(const std::string& category, const std::string& action,
                                         const std::string& label, int value) const {
    // Label and value are sent even when empty or 0. trackEvent("menu", "open", "shop", 3) gives
    // &t=event, &ec=menu, &ea=open, &el=shop and &ev=3.
    sendHit(EventBuilder(category, action).setLabel(label).setValue(value).build());
}

void GoogleProtocolAnalytics::trackTiming(const std::string& category, int value,
                                          const std::string& variable,
                                          const std::string& label) const {
    // The builder takes the value last, while this method takes it second.
    sendHit(TimingBuilder(category, variable, value).setLabel(label).build());
}

void GoogleProtocolAnalytics::trackException(const std::string& description, bool fatal) const {
    sendHit(ExceptionBuilder().setDescription(description).setFatal(fatal).build());
}

void GoogleProtocolAnalytics::trackSocial(const std::string& network, const std::string& action,
                                          const std::string& target) const {
    sendHit(SocialBuilder().setNetwork(network).setAction(action).setTarget(target).build());
}

void GoogleProtocolAnalytics::trackEcommerceTransactions(const std::string& id,
                                                         const std::string& name,
                                                         const std::string& category,
                                                         float price) const {
    ScreenViewBuilder hit;
    // This is the only product of the hit, so its number is 1: the id lands in &pr1id, and a price
    // of 2.5f in &pr1pr as the text 2.5.
    hit.addProduct(Product().setId(id).setCategory(category).setName(name).setPrice(price));
    hit.setProductAction(ProductAction(ProductAction::ActionPurchase));
    sendHit(hit.build());
}

void GoogleProtocolAnalytics::doTests() const {
    testTrackScreenView();
    testTrackEvent();
    testTrackTiming();
    testTrackException();
    testTrackSocial();
    testCustomDimensionAndMetric();
    testEcommerceImpression();
    testEcommerceAction();
}

void GoogleProtocolAnalytics::testTrackScreenView() const {
    ScreenViewBuilder hit;
    callFunction(this, "_testTrackScreenView", hit.build());
}

void GoogleProtocolAnalytics::testTrackEvent() const {
    EventBuilder hit("category", "action");
    hit.setLabel("label").setValue(1);
    callFunction(this, "_testTrackEvent", hit.build());
}

void GoogleProtocolAnalytics::testTrackTiming() const {
    TimingBuilder hit("category", "variable", 1);
    hit.setLabel("label");
    callFunction(this, "_testTrackTiming", hit.build());
}

void GoogleProtocolAnalytics::testTrackException() const {
    ExceptionBuilder hit;
    hit.setDescription("description").setFatal(true);
    callFunction(this, "_testTrackException", hit.build());
}

void GoogleProtocolAnalytics::testTrackSocial() const {
    SocialBuilder hit;
    hit.setNetwork("network").setAction("action").setTarget("target");
    callFunction(this, "_testTrackSocial", hit.build());
}

void GoogleProtocolAnalytics::testCustomDimensionAndMetric() const {
    ScreenViewBuilder hit;
    // Indexes are kept as given, not renumbered: the last metric becomes &cm5 with the text 5.5,
    // and &cm3 and &cm4 stay absent.
    hit.setCustomMetric(1, 1.0f).setCustomMetric(2, 2.0f).setCustomMetric(5, 5.5f);
    hit.setCustomDimension(1, "dimension_1").setCustomDimension(2, "dimension_2");
    callFunction(this, "_testCustomDimensionAndMetric", hit.build());
}

void GoogleProtocolAnalytics::testEcommerceImpression() const {
    ScreenViewBuilder hit;
    // Lists are numbered by name and products by their order within a list, so id1 ends up in
    // &il1pi2id and id2 in &il2pi1id.
    hit.addImpression(sampleProduct(0, 1.5f), "impressionList0");
    hit.addImpression(sampleProduct(1, 2.5f), "impressionList0");
    hit.addImpression(sampleProduct(2, 3.0f), "impressionList1");
    hit.addImpression(sampleProduct(3, 4.0f), "impressionList1");
    callFunction(this, "_testEcommerceImpression", hit.build());
}

void GoogleProtocolAnalytics::testEcommerceAction() const {
    ScreenViewBuilder hit;
    hit.addProduct(sampleProduct(0, 1.5f)).addProduct(sampleProduct(1, 2.0f));
    // The chain works on a temporary ProductAction, which setProductAction copies before it goes.
    // The products above get the prefixes &pr1 and &pr2, and the revenue is sent as the text 2.
    hit.setProductAction(ProductAction(ProductAction::ActionPurchase)
                             .setProductActionList("actionList")
                             .setProductListSource("listSource")
                             .setTransactionId("transactionId")
                             .setTransactionRevenue(2.0f));
    callFunction(this, "_testEcommerceAction", hit.build());
}

} // namespace kelvarin::plugin::analytics
