/*
 * Checks the layer between the game and the platform's plugins. The manager loads a facade by its
 * type, the facade turns a C++ call into a named call on its peer, and a later answer comes back
 * through replies() under the handle that was sent along. Tests set results, missing peers or
 * method signatures first, then call the facade and compare the recorded calls. The last test does
 * the same for PlatformAgent.
 */
#include "RecordingTest.h"
#include "Settings.h"
#include "engine/core/Format.h"
#include "plugin-layer/AdmobProtocolAds.h"
#include "plugin-layer/CallFunction.h"
#include "plugin-layer/FacebookProtocols.h"
#include "plugin-layer/KelvarinPluginManager.h"
#include "services/PlatformAgent.h"

namespace test {

using namespace testing;
using namespace kelvarin::plugin;
using ads::AdmobProtocolAds;
using plugins::AdsPosition;
using plugins::replies;

class PluginLayerTest : public RecordingTest {
protected:
    static KelvarinPluginManager& manager() { return *KelvarinPluginManager::getInstance(); }

    // Loading a plugin again returns the same facade, so the tests can call this as often as they
    // like. The cast to a reference throws std::bad_cast if the manager returns another type.
    static AdmobProtocolAds& loadAdMob() {
        return dynamic_cast<AdmobProtocolAds&>(*manager().loadAdsPlugin(AdsPluginType::Admob));
    }
    static share::FacebookProtocolShare& loadShare() {
        return dynamic_cast<share::FacebookProtocolShare&>(
            *manager().loadSharePlugin(SharePluginType::Facebook));
    }

    plugins::Replies::Callback noteCode() {
        return [this](int code, const auto&, const auto&) { codes.push_back(code); };
    }

    std::vector<int> codes;
};

TEST_F(PluginLayerTest, LoadsEachKindByItsName) {
    EXPECT_EQ(&loadAdMob(), &loadAdMob());
    manager().loadAdsPlugin(AdsPluginType::Unity);
    manager().loadAnalyticsPlugin(AnalyticsPluginType::Flurry);
    manager().loadBaaSPlugin(BaaSPluginType::Parse);
    manager().loadDataPlugin(DataPluginType::GooglePlay);
    manager().loadSocialPlugin(SocialPluginType::GooglePlay);
    manager().loadUserPlugin(UserPluginType::GoogleSignIn);
    manager().loadSharePlugin(SharePluginType::GooglePlus);
    // A value outside the known kinds gives null and makes no peer, as the list below shows.
    EXPECT_EQ(manager().loadAdsPlugin(static_cast<AdsPluginType>(7)), nullptr);
    EXPECT_THAT(peersMade, ElementsAre("AdsAdmob", "AdsUnity", "AnalyticsFlurry", "BaaSParse",
                                       "DataGooglePlay", "SocialGooglePlay", "UserGoogleSignIn",
                                       "ShareGooglePlus"));
}

TEST_F(PluginLayerTest, AFacadeHeldPastTheEndOfTheManagerDoesNothing) {
    results = {{"hasRewardedAd", true}};
    // The handle keeps the facade alive after the manager has ended. The plugin would answer true,
    // so the false below shows that it is no longer asked.
    const engine::Handle admob = &loadAdMob();
    KelvarinPluginManager::end();
    EXPECT_FALSE(admob->hasRewardedAd());
    EXPECT_EQ(kelvarin::detail::callFunction<int>(nullptr, "getSizeInPixels", 1), 0);
    EXPECT_THAT(takeCalls(), IsEmpty());
    // The next use of the manager starts a new one, and the plugin works again.
    EXPECT_TRUE(loadAdMob().hasRewardedAd());
}

TEST_F(PluginLayerTest, PlacesAnAdByPosition) {
    results = {{"getRealScreenWidthInPixels", 1080},
               {"getRealScreenHeightInPixels", 1920},
               {"getSizeInPixels(320)", 1091},
               {"getSizeInPixels(50)", 168}};
    // An ad of 320 by 50 measures 1091 by 168 pixels, wider than the screen. Its right-aligned x
    // is 1080 - 1091 = -11, and half of that, -5.5, is cut to -5 for the centre. The bottom is
    // 1920 - 168 = 1752, and the middle half of that, 876.
    const AdmobProtocolAds::Pair corners[] = {{-5, 876},  {-5, 0},   {0, 0},      {-11, 0},
                                              {-5, 1752}, {0, 1752}, {-11, 1752}, {0, 0}};
    for (int code = 0; const auto& corner : corners) {
        EXPECT_EQ(loadAdMob().computeAdViewPosition(static_cast<AdsPosition>(code++), 320, 50),
                  corner);
    }

    loadAdMob().showBannerAd("b", AdmobProtocolAds::AdSize::Banner, AdsPosition::Bottom);
    EXPECT_THAT(takeCalls(), IsSupersetOf({"createBannerAd('b', 320, 50)", "showAd('b')",
                                           "moveAd('b', -5, 1752)"}));
    EXPECT_EQ(loadAdMob().getBannerHeightInPixels(), 168);
}

TEST_F(PluginLayerTest, AnAdKeepsItsFirstSizeUntilItIsDestroyed) {
    AdmobProtocolAds& admob = loadAdMob();
    const auto assets = ads::admob::NativeAdAdvancedDetailBuilder()
                            .setUsingHealine(true)
                            .setUsingBody(false)
                            .setUsingBodyId("view")
                            .build();
    admob.createNativeAdvancedAd("a", ads::admob::NativeAdAdvancedType::Content, "l", 3, 4, assets);
    EXPECT_THAT(takeCalls(), ElementsAre("createNativeAdvancedAd('a', 1, 'l', 3, 4, "
                                         "{asset_body=view asset_headline=true})"));
    // The name "a" is taken, so the new size is ignored and 3 by 4 stays until destroyAd().
    admob.createBannerAd("a", 728, 90);
    EXPECT_THAT(admob.getAdSize("a"), Pair(3, 4));
    admob.destroyAd("a");
    EXPECT_THAT(admob.getAdSize("a"), Pair(0, 0));
}

TEST_F(PluginLayerTest, ACallbackIsAnsweredOnceThroughItsHandleAndOnTheMainThread) {
    auto& facebook = dynamic_cast<user::FacebookProtocolUser&>(
        *manager().loadUserPlugin(UserPluginType::Facebook));
    facebook.api("me", user::FacebookProtocolUser::HttpMethod::Post, {{"k", "v"}},
                 [this](int code, const std::string&) { codes.push_back(code); });
    loadShare().openInviteDialog({}, noteCode());
    // Handles are given out in order of the requests: 1 to the api call and 2 to the invite
    // dialog.
    EXPECT_THAT(takeCalls(), ElementsAre("api('me', 1, {k=v}, 1L)", "openInviteDialog({}, 2L)"));

    std::jthread([] {
        // Of these four answers only the first gets through. Handle 1 is used up by code 10, so 11
        // is dropped; 99 was never given out; and the plugin behind 2 is unloaded before the
        // answer is delivered.
        for (const auto& [handle, code] : {std::pair(1, 10), {1, 11}, {99, 12}, {2, 13}}) {
            replies().answer(handle, code);
        }
    }).join();
    // The thread has been joined, so all the answers are already waiting when the plugin goes.
    // They reach the callbacks only in step(), on the main thread.
    manager().unloadSharePlugin(SharePluginType::Facebook);
    EXPECT_THAT(codes, IsEmpty());
    step();
    EXPECT_THAT(codes, ElementsAre(10));
}

TEST_F(PluginLayerTest, AGameRequestIsSentOnlyToAPluginThatHasTheMethod) {
    loadShare().sendGameRequest({{"to", "you"}}, noteCode());
    EXPECT_THAT(takeCalls(), IsEmpty());

    // In JNI notation this is a method that takes a Hashtable and an int and returns nothing. The
    // handle therefore travels as 1, not as the 1L of the other calls. That it is 1 also shows
    // that the request which was not sent used up no handle.
    signatures = {"sendGameRequest(Ljava/util/Hashtable;I)V"};
    loadShare().sendGameRequest({{"to", "you"}}, noteCode());
    EXPECT_THAT(takeCalls(), ElementsAre("sendGameRequest({to=you}, 1)"));
    replies().answer(1, 5);
    step();
    EXPECT_THAT(codes, ElementsAre(5));
}

TEST_F(PluginLayerTest, ThePlatformIsProbedOnceAndFinishedBeforeTheEngineEnds) {
    results = {{"isConnected", true}, {"getSHA1CertFingerprint", "AB:CD"}};
    auto& agent = *vorlisk::PlatformAgent::getInstance();
    // The first probe happened in getInstance(), while the answer was still true. isConnected()
    // keeps returning that result until tryConnect() probes again.
    results["isConnected"] = false;
    EXPECT_TRUE(agent.isConnected());
    EXPECT_THAT(takeCalls(), ElementsAre(engine::format("isConnected('%s')", settings::ProbeHost)));
    agent.tryConnect();
    EXPECT_FALSE(agent.isConnected());

    EXPECT_EQ(agent.getSHA1CertFingerprint(), "AB:CD");
    EXPECT_EQ(agent.getDipScale(), 1) << "A scale of zero would be divided by.";
    agent.exitApplication();
    EXPECT_EQ(takeCalls().back(), "finishActivity()");
    EXPECT_TRUE(engine::stage().hasEnded());
}

} // namespace test
