/*
 * Checks the ad service from the game's request down to the calls that arrive at the AdsAdmob
 * plugin. A test chooses the plugin's answers through results, registers a service, asks for an ad
 * and compares what takeCalls() returns. The plugin's own messages are played by post() and
 * report(), which send a numeric code from another thread that takes effect in the next step().
 * Since takeCalls() empties the record, an expectation covers just the calls made since the one
 * before.
 */
#include "RecordingTest.h"
#include "Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "plugins/Replies.h"
#include "services/AdsBuilder.h"
#include "services/ServiceLocator.h"

namespace test {

using namespace testing;
using engine::audio;
using vorlisk::AdsBuilder;
using vorlisk::ServiceLocator;

class AdsTest : public RecordingTest {
protected:
    static vorlisk::AdsInterface& ads() { return *ServiceLocator::getAds(); }

    static void registerAdMob() {
        ServiceLocator::registerAds(AdsBuilder(AdsBuilder::Type::Google)
                                        .setBannerAdId("banner")
                                        .setNativeExpressAdId("native")
                                        .setInterstitialAdId({"i1", "i2", "i3"})
                                        .setRewardedVideoId({"v1", "v2"})
                                        .build());
    }

    // The answers are set before the service is registered. Music plays so that a pause can be
    // observed, and the calls of the start-up are thrown away so that a test sees its own calls
    // alone.
    void start(bool adsAreReady) {
        results = {{"hasRewardedAd", adsAreReady}, {"hasInterstitialAd", adsAreReady}};
        registerAdMob();
        audio().playMusic("sounds/mainmenu.mp3");
        takeCalls();
    }

    static void post(int code) {
        // The temporary jthread is joined at the end of the statement. When post() returns, the
        // code has been handed over from a foreign thread but not yet acted on.
        std::jthread([=] { plugins::replies().report("AdsAdmob", code); });
    }
    static void report(int code) {
        post(code);
        step();
    }

    void showVideo() {
        ads().showRewardedVideo([this](bool rewarded) { rewards.push_back(rewarded); });
    }

    std::vector<bool> rewards;
};

TEST_F(AdsTest, StartsByLoadingOneOfEachAndPlacingTheBanner) {
    // The banner is centred across the screen: (1080 - 1000) / 2 = 40 pixels from the left.
    results = {{"getRealScreenWidthInPixels", 1080}, {"getSizeInPixels(-1)", 1000}};
    registerAdMob();
    EXPECT_THAT(peersMade, ElementsAre("AdsAdmob"));
    EXPECT_THAT(takeCalls(),
                ElementsAre(engine::format("initialize('%s')", settings::AdsAppId),
                            "loadInterstitialAd('i1')", "loadRewardedAd('v1')",
                            "createBannerAd('banner', -1, -2)", "getRealScreenWidthInPixels()",
                            "getRealScreenHeightInPixels()", "getSizeInPixels(-1)",
                            "getSizeInPixels(-2)", "moveAd('banner', 40, 0)"));
    EXPECT_THAT(log.getLines(), Contains("[ADS] INTERSTITIAL ADS ID = i1"));
}

TEST_F(AdsTest, WithNothingReadyItAnswersAtOnceAndLoadsTheNextId) {
    start(false);
    int interstitials = 0;
    for (int round = 0; round < 3; ++round) {
        // No step() follows, so the answers must be given inside the call itself.
        ads().showInterstitialAd([&] { ++interstitials; });
        showVideo();
    }
    EXPECT_EQ(interstitials, 3);
    EXPECT_THAT(rewards, ElementsAre(false, false, false));

    Calls loads = takeCalls();
    // The questions about readiness are dropped, which leaves the order of the loads.
    std::erase_if(loads, [](const std::string& call) { return call.starts_with("has"); });
    // Registration has already loaded i1 and v1. From there the videos go round as v2, v1, v2,
    // while the interstitials go to i2 and i3 and then stay on i3.
    EXPECT_THAT(loads, ElementsAre("loadInterstitialAd('i2')", "loadRewardedAd('v2')",
                                   "loadInterstitialAd('i3')", "loadRewardedAd('v1')",
                                   "loadInterstitialAd('i3')", "loadRewardedAd('v2')"));
}

TEST_F(AdsTest, AWatchedVideoRewardsEveryoneWaitingAndReloadsWhenItCloses) {
    start(true);
    showVideo();
    EXPECT_THAT(takeCalls(), ElementsAre("hasRewardedAd()", "showRewardedAd()"));
    // This request arrives while the first video is up, and its callback asks for yet another
    // video while answers are being given out. That nested request gets the same answer, so
    // report(75) leaves two entries: one from the first request and one from the nested one.
    ads().showRewardedVideo([this](bool) { showVideo(); });

    report(72);
    report(73);
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_THAT(rewards, IsEmpty());

    report(75);
    EXPECT_FALSE(audio().isMusicPaused());
    EXPECT_THAT(rewards, ElementsAre(true, true));
    // The reward alone loads nothing. The next id is loaded after code 74, which must not answer
    // anyone a second time.
    EXPECT_THAT(takeCalls(), Not(Contains(StartsWith("load"))));

    report(74);
    EXPECT_THAT(rewards, SizeIs(2));
    EXPECT_THAT(takeCalls(), ElementsAre("loadRewardedAd('v2')"));
}

TEST_F(AdsTest, AnInterstitialPausesTheMusicUntilItCloses) {
    start(true);
    bool over = false;
    ads().showInterstitialAd([&] { over = true; });
    report(62);
    EXPECT_TRUE(audio().isMusicPaused() && !over);
    report(63);
    EXPECT_TRUE(!audio().isMusicPaused() && over);
    EXPECT_THAT(takeCalls(), ElementsAre("hasInterstitialAd()", "showInterstitialAd()",
                                         "loadInterstitialAd('i2')"));
}

TEST_F(AdsTest, SizesAndPositionsAreConvertedFromDesignPoints) {
    start(false);
    // The expected numbers fit 2 pixels to a design point: x = 10.4 gives 20.8, cut to 20, and a
    // banner of 640 by 100 pixels is 320 by 50 points. An ad's size is also divided by the screen
    // scale of 4: 301 * 2 / 4 = 150.5, cut to 150.
    results = {
        {"getMainScreenScale", 4.0f}, {"getSizeInPixels(-1)", 640}, {"getSizeInPixels(-2)", 100}};
    ads().showNativeExpressAd(301, 101, 10.4f, 20);
    ads().hideNativeExpressAd();
    ads().showBannerAd();
    ads().hideBannerAd();
    EXPECT_THAT(takeCalls(),
                IsSupersetOf({"createNativeExpressAd('native', 150, 50)", "showAd('native')",
                              "moveAd('native', 20, 40)", "hideAd('native')", "showAd('banner')",
                              "hideAd('banner')"}));
    EXPECT_EQ(ads().getBannerAdSize(), (engine::Size{320, 50}));
}

TEST_F(AdsTest, AResultThatOutlivesItsServiceIsDropped) {
    start(true);
    showVideo();
    // The code is posted without a step, so it is still waiting when the service goes. The step in
    // report(74) then delivers to a service that no longer exists, and the callback must stay
    // silent.
    post(75);
    ServiceLocator::deregisterAds();
    report(74);
    EXPECT_THAT(rewards, IsEmpty());

    registerAdMob();
    EXPECT_THAT(peersMade, ElementsAre("AdsAdmob", "AdsAdmob")) << "It was unloaded in between.";
}

TEST_F(AdsTest, AServiceThatReplacesAnotherKeepsThePlugin) {
    start(true);
    registerAdMob();
    showVideo();
    // Code 74 comes with no 75 before it, so the waiting callback is told false.
    report(74);
    EXPECT_THAT(takeCalls(), Contains("showRewardedAd()"));
    EXPECT_THAT(rewards, ElementsAre(false));
}

TEST_F(AdsTest, WithoutAServiceOrWithoutItsPluginNothingIsEverReady) {
    missing = {"AdsAdmob"};
    // The builder gets no ids here, which accounts for the log line about the empty list. Each of
    // the four types must answer showVideo() with false at once.
    for (const int type : {0, 1, 2, 3}) {
        ServiceLocator::registerAds(AdsBuilder(static_cast<AdsBuilder::Type>(type)).build());
        showVideo();
        EXPECT_FALSE(ads().hasRewardedVideo() || ads().hasInterstitialAd());
        EXPECT_EQ(ads().getBannerAdSize(), engine::Size());
    }
    EXPECT_THAT(rewards, ElementsAre(false, false, false, false));
    EXPECT_THAT(log.getLines(), Contains("[ADS] INTERSTITIAL ADS ID LIST IS EMPTY"));
}

} // namespace test
