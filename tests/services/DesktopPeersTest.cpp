/*
 * Checks the services on the desktop, where a rewarded video is a node in the game's own scene,
 * analytics hits are lines in the log, and a Facebook login ends without success. The fixture
 * registers ads with one video id and starts the music, so a test can call showVideo() and then
 * let time, a tap or a key end the video. The answers gather in rewards, in the order given.
 */
#include "EventLog.h"
#include "Settings.h"
#include "common/LanguageSwitcher.h"
#include "common/Preferences.h"
#include "desktop/VideoCaptions.h"
#include "engine/audio/Audio.h"
#include "engine/render/Label.h"
#include "services/AdsBuilder.h"
#include "services/AnalyticsFactory.h"
#include "services/PlatformAgent.h"
#include "services/ServiceLocator.h"
#include "services/SocialManager.h"
#include "support/EngineTest.h"

namespace test {

using namespace engine;
using namespace testing;
using namespace vorlisk;

class DesktopPeersTest : public EngineTest {
protected:
    DesktopPeersTest() {
        ServiceLocator::registerAds(
            AdsBuilder(AdsBuilder::Type::Google).setRewardedVideoId({"video"}).build());
        audio().playMusic("sounds/mainmenu.mp3");
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void showVideo() {
        ServiceLocator::getAds()->showRewardedVideo(
            [&](bool reward) { rewards.push_back(reward); });
        step();
        ASSERT_TRUE(findNode("placeholderVideo"));
    }

    std::vector<bool> rewards;
};

TEST_F(DesktopPeersTest, TheVideoTakesAllInputForThreeSecondsAndThenRewards) {
    int inputs = 0;
    auto* touches = make<MultiTouchListener>();
    touches->onBegan = [&](const auto&, Event&) { ++inputs; };
    auto* keys = make<KeyListener>();
    keys->onPressed = [&](engine::Key, Event&) { ++inputs; };
    // Even listeners at priority -1000 must get no input while the video is up.
    events().addListenerWithPriority(touches, -1000);
    events().addListenerWithPriority(keys, -1000);

    showVideo();
    tapAt({160, 240});
    hitKey(engine::Key::A);
    stepSeconds(1.4f);
    saveScreenshot("placeholder_video");
    // Together with the 1.4 seconds above this makes 2.8, still short of the three seconds, so
    // nothing may be rewarded yet. The next 0.2 completes them.
    stepSeconds(1.4f);
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_THAT(rewards, IsEmpty());

    stepSeconds(0.2f);
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_FALSE(audio().isMusicPaused() || findNode("placeholderVideo"));
    EXPECT_EQ(inputs, 0);

    // The same tap and key now count, which proves that the listeners worked and the video had
    // held the input back.
    tapAt({160, 240});
    hitKey(engine::Key::A);
    EXPECT_EQ(inputs, 2);
}

TEST_F(DesktopPeersTest, AVideoThatIsClosedEarlyGivesNothingAndTheNextIsReady) {
    showVideo();
    tap("skipVideo");
    showVideo();
    hitKey(engine::Key::Back);
    // Four seconds are longer than a video lasts, so a countdown left running by a closed one
    // would add a third answer.
    stepSeconds(4);
    EXPECT_THAT(rewards, ElementsAre(false, false));
    EXPECT_FALSE(audio().isMusicPaused());
}

TEST_F(DesktopPeersTest, TheVideoSpeaksTheLanguageOfTheMoment) {
    Preferences::getInstance().initialize();
    initializeLanguage();
    desktop::translateVideoCaptions();
    // The language changes after the captions were set up, and the video must follow the change.
    qx::LanguageSwitcher::getInstance()->changeLanguage(qx::Language::Vietnamese);
    showVideo();
    saveScreenshot("placeholder_video_vi");

    std::vector<std::string> texts;
    // Children that are not labels are passed over, and the texts keep the order of the children.
    for (const Node* child : findNode("placeholderVideo")->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) {
            texts.push_back(label->getString());
        }
    }
    EXPECT_THAT(texts, ElementsAre("VIDEO MINH HỌA", HasSubstr("quảng cáo"), "3", "Bỏ qua"));
}

TEST_F(DesktopPeersTest, HitsGoToTheLogAndFacebookStaysLoggedOut) {
    ServiceLocator::registerAnalytics(AnalyticsFactory::create(AnalyticsFactory::Type::Default));
    ServiceLocator::getAnalytics()->trackScreen("Home");
    // The log joins the tracker's "&cd" with the keys of the hit in one line.
    EXPECT_THAT(log.getLines(), Contains("Analytics hit: &cd=Home&cd1=Android&t=screenview"));

    // The log has to exist before the login, since it notes only what is dispatched after its
    // construction.
    EventLog socialEvents;
    SocialManager::getInstance()->initialize();
    SocialController* facebook = SocialManager::getInstance()->getController(SocialType::Facebook);
    facebook->login();
    facebook->postStatus();
    step();
    EXPECT_FALSE(facebook->isLoggedIn());
    EXPECT_THAT(socialEvents.take(),
                ElementsAre("on_social_login-", "on_social_change", "on_facebook_shared-"));
}

TEST_F(DesktopPeersTest, ThePlatformKnowsTheWindowsScaleAndTheVersion) {
    EXPECT_EQ(PlatformAgent::getInstance()->getDipScale(), 2);
    EXPECT_EQ(PlatformAgent::getInstance()->getVersionCode(), settings::Version);
}

} // namespace test
