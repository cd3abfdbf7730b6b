/*
 * Checks analytics reports as they reach the plugin. A service made by AnalyticsFactory turns a
 * report into a map of short keys, and the recording shows that map, sorted by key, as the
 * argument of sendHit. Most tests register a service, take the configuring calls off the record
 * and then compare the calls of one report at a time. The HitBuilders tests need no plugin and
 * look at the built map or the number format directly.
 */
#include "RecordingTest.h"
#include "Settings.h"
#include "plugin-layer/GoogleProtocolAnalytics.h"
#include "plugin-layer/HitBuilders.h"
#include "plugin-layer/KelvarinPluginManager.h"
#include "services/AnalyticsFactory.h"
#include "services/ServiceLocator.h"

namespace test {

using namespace testing;
using namespace kelvarin::plugin;
using namespace kelvarin::plugin::analytics;
using vorlisk::AnalyticsFactory;
using vorlisk::ServiceLocator;

class AnalyticsTest : public RecordingTest {
protected:
    // Services add up: a further call puts another one beside those already registered, and
    // deregisterAnalytics() removes them together.
    static void add(AnalyticsFactory::Type type = AnalyticsFactory::Type::Default) {
        ServiceLocator::registerAnalytics(AnalyticsFactory::create(type));
    }
    static const vorlisk::AnalyticsInterface& service() { return *ServiceLocator::getAnalytics(); }

    // Expects exactly two calls, the tracker being enabled and then the hit. It has to follow each
    // report directly, because the calls of two reports would not match.
    void expectHit(const std::string& hit) {
        EXPECT_THAT(takeCalls(), ElementsAre(enable, "sendHit({" + hit + "})"));
    }

    const std::string id = settings::AnalyticsTrackingId;
    // Built from id, which therefore has to be declared first: members are initialised in the
    // order of their declaration.
    const std::string enable = "enableTracker('" + id + "')";
};

TEST_F(AnalyticsTest, ConfiguresTheTrackerAndNamesEachScreenOnIt) {
    add();
    EXPECT_THAT(peersMade, ElementsAre("AnalyticsGoogle"));
    EXPECT_THAT(takeCalls(), ElementsAre("configureTracker('" + id + "')", "setLogLevel(4)",
                                         "setDebugMode(false)", "setDryRun(false)"));
    service().trackScreen("Home");
    // The screen's name is set on the tracker as "&cd" and is not repeated in the hit.
    EXPECT_THAT(takeCalls(), ElementsAre(enable, "setParameter('&cd', 'Home')",
                                         "sendHit({&cd1=Android &t=screenview})"));
}

TEST_F(AnalyticsTest, EveryOtherReportIsOneHit) {
    add();
    takeCalls();
    // An event's value is cut towards zero, not rounded: 2.9 is sent as 2, and -2.5 below as -2.
    service().trackEvent("c", "a", "l", 2.9f);
    expectHit("&cd1=Android &ea=a &ec=c &el=l &ev=2 &t=event");
    service().trackEvent("c", "a", "l", -2.5f);
    expectHit("&cd1=Android &ea=a &ec=c &el=l &ev=-2 &t=event");
    service().trackTiming("c", 7, "n", "l");
    expectHit("&cd1=Android &t=timing &utc=c &utl=l &utt=7 &utv=n");
    service().trackEcommerce("p7", "Boots", "Gear", 2.5f);
    // This hit carries no "&cd1", unlike the others in this test.
    expectHit("&pa=purchase &pr1ca=Gear &pr1id=p7 &pr1nm=Boots &pr1pr=2.5 &t=screenview");
    service().trackEcommerceImpression({"A", "B"}, "hot");
    // Lists and products are numbered from 1. Only ids are passed in, yet the empty names and
    // categories are sent too.
    expectHit("&cd1=Android &il1nm=hot &il1pi1ca= &il1pi1id=A &il1pi1nm= "
              "&il1pi2ca= &il1pi2id=B &il1pi2nm= &t=screenview");
    service().trackEcommerceActionClickView("A");
    expectHit("&cd1=Android &pa=click &pr1ca= &pr1id=A &pr1nm= &t=screenview");
    service().trackEcommerceActionPurchase("A");
    expectHit("&cd1=Android &pa=purchase &pr1ca= &pr1id=A &pr1nm= &t=screenview");
}

TEST_F(AnalyticsTest, EachRegisteredServiceHearsEachReport) {
    add();
    add(AnalyticsFactory::Type::Null);
    add(AnalyticsFactory::Type::Google);
    service().trackScreen("Home");
    // Three services are registered, but the Null one sends nothing, which leaves two hits.
    EXPECT_THAT(takeCalls(), Contains(StartsWith("sendHit")).Times(2));

    ServiceLocator::deregisterAnalytics();
    // Two silent cases share the expectation at the end: a report with no service registered, and
    // one to a service whose plugin can't be made. The record was emptied above, so whatever it
    // held would come from them.
    service().trackScreen("Home");
    missing = {"AnalyticsGoogle"};
    add();
    service().trackScreen("Home");
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(AnalyticsTest, TheSelfTestsHandOverAFixedHitOfEveryType) {
    facadeOf<GoogleProtocolAnalytics>(
        KelvarinPluginManager::getInstance()->loadAnalyticsPlugin(AnalyticsPluginType::Google))
        ->doTests();
    // The order and number of the calls are fixed. The last two hits are long, so only chosen
    // parts of their text are compared.
    EXPECT_THAT(
        takeCalls(),
        ElementsAre("_testTrackScreenView({&t=screenview})",
                    "_testTrackEvent({&ea=action &ec=category &el=label &ev=1 &t=event})",
                    "_testTrackTiming({&t=timing &utc=category &utl=label &utt=1 &utv=variable})",
                    "_testTrackException({&exd=description &exf=1 &t=exception})",
                    "_testTrackSocial({&sa=action &sn=network &st=target &t=social})",
                    "_testCustomDimensionAndMetric({&cd1=dimension_1 &cd2=dimension_2 "
                    "&cm1=1 &cm2=2 &cm5=5.5 &t=screenview})",
                    AllOf(StartsWith("_testEcommerceImpression({&il1nm=impressionList0 "),
                          HasSubstr("&il2pi2id=id3 &il2pi2nm=name3 &il2pi2pr=4 ")),
                    AllOf(StartsWith("_testEcommerceAction({&pa=purchase &pal=actionList "
                                     "&pls=listSource &pr1ca=category0 "),
                          EndsWith("&pr2pr=2 &t=screenview &ti=transactionId &tr=2})"))));
}

TEST(HitBuildersTest, NumbersProductsInOrderAndListsByNameAndLetsTheLastWordWin) {
    HitBuilders::ScreenViewBuilder hit;
    // The first product has no fields and writes nothing, but still takes number 1, so "second"
    // becomes "&pr2id" and replaces the value set by hand.
    hit.set("&pr2id", "overwritten").addProduct(Product()).addProduct(Product().setId("second"));
    // List "b" is added first, yet "a" becomes list 1, since lists are numbered by the order of
    // their names.
    hit.addImpression(Product().setId("B"), "b").addImpression(Product().setId("A"), "a");
    hit.setProductAction(ProductAction(ProductAction::ActionAdd).setTransactionId("dropped"));
    // The second action replaces the first completely, so no transaction id is left in the result.
    hit.setProductAction(ProductAction(ProductAction::ActionDetail));
    EXPECT_EQ(hit.build(), (StringMap{{"&t", "screenview"},
                                      {"&pr2id", "second"},
                                      {"&pa", "detail"},
                                      {"&il1nm", "a"},
                                      {"&il1pi1id", "A"},
                                      {"&il2nm", "b"},
                                      {"&il2pi1id", "B"}}));
}

TEST(HitBuildersTest, WritesFloatsWithSixSignificantDigits) {
    // Six digits hide the inexact float behind 0.1 and cut pi to 3.14159. They hold 100000 in
    // full, while 1000000 needs a seventh digit and turns into 1e+06.
    for (const auto& [value, text] : std::map<float, std::string>{
             {1, "1"}, {0.1f, "0.1"}, {1e5f, "100000"}, {1e6f, "1e+06"}, {3.1415927f, "3.14159"}}) {
        EXPECT_EQ(floatToString(value), text);
    }
}

} // namespace test
