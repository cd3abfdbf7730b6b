/*
 * Tests the calls between native code and Java plugins from both sides. The first test starts a
 * JVM as a separate process, which loads the native library and runs the game, and compares the
 * calls that it prints. The others create a JVM inside the test, hand it to the plugin layer and
 * use plugins through typed facades. The Java classes come from two jars in the build folder,
 * which must be built beforehand.
 */
#include "Settings.h"
#include "engine/core/Format.h"
#include "plugin-layer/AdmobProtocolAds.h"
#include "plugin-layer/FacebookProtocols.h"
#include "plugin-layer/KelvarinPluginManager.h"
#include "plugins/java/JavaPeer.h"
#include "services/AdsBuilder.h"
#include "services/PlatformAgent.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace test {

using namespace testing;
using namespace kelvarin::plugin;

std::string classPathOption() {
    // The colon separates the entries of a class path on Unix-like systems.
    const std::string bin = buildFolder() / "bin";
    return "-Djava.class.path=" + bin + "/vorlisk.jar:" + bin + "/java-test-plugins.jar";
}

TEST(NativeEntryTest, AJvmLoadsTheLibraryStartsTheGameAddsFacebookOnceAndRunsIt) {
    const TemporaryFolder data;
    // The two SDL drivers let the game start on a machine without a display or a sound card.
    Process java(JAVA_PROGRAM,
                 {classPathOption(), "-Djava.library.path=" + (buildFolder() / "bin").string(),
                  "vorlisk.StartUp", data.getPath()},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(java.wait(), 0);
    // Other output may come first, but the listed lines must close it in this order with nothing
    // between them. The rewarded ad is loaded twice, at the start and again after the user's ID
    // was asked for.
    EXPECT_THAT(
        java.getOutput(),
        AllOf(Not(HasSubstr("error: ")),
              EndsWith(engine::format("initialize[%s]\n"
                                      "loadInterstitialAd[%s]\n"
                                      "loadRewardedAd[%s]\n"
                                      "createBannerAd[, -1, -2]\n"
                                      "moveAd[, 40, 0]\n"
                                      "launched: true\n"
                                      "getUserID[]\n"
                                      "loadRewardedAd[%s]\n"
                                      "ran: true\n",
                                      settings::AdsAppId, settings::InterstitialAdId,
                                      settings::RewardedVideoId, settings::RewardedVideoId))));
}

/// Here the JVM lives inside the test, so that the test can make the calls.
class JavaPeerTest : public EngineTest {
protected:
    // A process can create only one JVM, so each test of this fixture needs a process of its own.
    void SetUp() override {
        std::string classPath = classPathOption();
        std::string checks = "-Xcheck:jni";
        // The options hold plain pointers to writable text, so both strings must live until the
        // JVM is created. The second option makes the JVM check the JNI calls it receives.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {checks.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, false};
        JavaVM* vm = nullptr;
        void* environment = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &environment, &arguments), JNI_OK);
        plugins::setJavaVm(*vm);
    }

    // Initialized with the fixture and therefore before SetUp, when no JVM has been set yet.
    KelvarinPluginManager& manager = *KelvarinPluginManager::getInstance();
};

TEST_F(JavaPeerTest, EveryKindOfParameterAndResultCrosses) {
    const auto admob = facadeOf<ads::AdmobProtocolAds>(manager.loadAdsPlugin(AdsPluginType::Admob));
    // The emoji lies beyond 16 bits. Java keeps it as two units, and JNI's own form of UTF-8
    // differs from the standard one there, so the text has to be converted in both directions.
    admob->createNativeAdvancedAd("Chơi 😀", ads::admob::NativeAdAdvancedType::Content, "layout", 3,
                                  -4, {{"key", "value"}});
    EXPECT_EQ(admob->call<std::string>("getLastCall"),
              "createNativeAdvancedAd[Chơi 😀, 1, layout, 3, -4, {key=value}]");
    EXPECT_EQ(admob->getSizeInPixels(50), 150);

    const auto* platform = vorlisk::PlatformAgent::getInstance();
    EXPECT_TRUE(platform->isConnected());
    EXPECT_EQ(platform->getDipScale(), 2.5f);
    EXPECT_EQ(platform->getVersionCode(), "");
}

TEST_F(JavaPeerTest, AMissingClassAMissingMethodAndAnExceptionAreSurvived) {
    EXPECT_EQ(manager.loadAdsPlugin(AdsPluginType::Unity), nullptr);
    const auto admob = facadeOf<ads::AdmobProtocolAds>(manager.loadAdsPlugin(AdsPluginType::Admob));
    // The Java side lacks this method, and the call does nothing but log the name with its
    // signature.
    admob->hideAd("id");
    EXPECT_FALSE(admob->hasInterstitialAd());
    // This call works only if the exception of the call before was cleared, since JNI forbids most
    // calls while one is pending. The missing class above adds no error to the log.
    EXPECT_TRUE(admob->hasRewardedAd());
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("hideAd(Ljava/lang/String;)V"),
                                              HasSubstr("hasInterstitialAd")));
}

TEST_F(JavaPeerTest, PluginsAnswerCallbacksAndReportToListeners) {
    using vorlisk::AdsBuilder;
    std::vector<std::string> heard;
    facadeOf<user::FacebookProtocolUser>(manager.loadUserPlugin(UserPluginType::Facebook))
        ->login([&](int code, const std::string& message) {
            heard.push_back(engine::format("login %d %s", code, message));
        });
    // The details are taken by value because the lookup with [] needs a map that it may change.
    facadeOf<share::FacebookProtocolShare>(manager.loadSharePlugin(SharePluginType::Facebook))
        ->sendGameRequest({{"to", "you"}}, [&](int code, auto details, const auto& message) {
            heard.push_back(engine::format("request %d %s %s", code, details["to"], message));
        });
    const auto ads = AdsBuilder(AdsBuilder::Type::Google).build();
    ads->showRewardedVideo([&](bool rewarded) { heard.push_back(rewarded ? "reward" : "none"); });

    // The answers may come after the calls have returned, so heard must outlive the callbacks, and
    // the order between the plugins is left open.
    EXPECT_TRUE(waitUntil([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, UnorderedElementsAre("login 0 welcome", "request 2 you 😀", "reward"));
}

} // namespace test
