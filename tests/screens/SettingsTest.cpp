/*
 * Covers the settings dialog and the dialog that offers a character for watching a video or
 * sharing. Both are tested from the taps to what follows: stored preferences, sounds, frames,
 * texts and reports. As a desktop has no account to log in to, `PretendAccount` takes its place in
 * the `SocialManager`, and the tests change its state directly. Setting `loggedIn` tells nobody,
 * so a screen that is already open needs a `SocialChangeEvent` to redraw.
 */
#include "screens/ScreenTest.h"

#include "InviteVideoPopup.h"
#include "Settings.h"
#include "common/Preferences.h"
#include "common/SoundManager.h"
#include "engine/input/EventDispatcher.h"
#include "interfaces/dialogs/SettingDialog.h"
#include "interfaces/nodes/DailyGiftView.h"
#include "services/SocialManager.h"

namespace test {
namespace {

using namespace testing;
using namespace vorlisk;

/// An account that is logged in when the test says so, which no desktop's ever is.
class PretendAccount : public SocialController {
public:
    static PretendAccount& install() {
        auto* account = engine::make<PretendAccount>();
        // Registered with the shared manager, which is where the dialogs look for an account; the
        // caller keeps a reference to steer it.
        SocialManager::getInstance()->addController(account);
        return *account;
    }

    bool init() override { return true; }
    bool isLoggedIn() override { return loggedIn; }
    void login() override {}
    void logout() override {}
    std::string getUserID() override { return ""; }
    std::string getFullName() override { return ""; }
    std::string getAvatarUrl() override { return ""; }
    std::string getAccessToken() override { return ""; }
    // Only counts. Whether the share succeeded is announced separately, through `announceShare`.
    void postStatus() override { ++posts; }
    void postOnFacebook(int, int) override {}
    void likeFacebookFanpage(const std::string&) override {}

    bool loggedIn = false;
    int posts = 0;
};

class SettingsTest : public ScreenTest {
protected:
    SettingsTest() {
        // `visitHome` forgets the reports on the way, but opening the dialog adds "Setting", so
        // that is the first report each test sees.
        visitHome();
        press("onSettingButtonPressed");
        // Drops the click of the settings button.
        sounds.takeEffects();
    }
};

TEST_F(SettingsTest, SoundAndMusicSwitchAtOnceAndAreRemembered) {
    EXPECT_THAT(analytics.take(), ElementsAre("Setting"));
    press("soundButton");
    press("musicButton");
    // The sound goes off before its own click could play, and the music button is then silent too.
    EXPECT_THAT(sounds.takeEffects(), IsEmpty());
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    EXPECT_FALSE(qx::get<SoundDataInfo>());
    EXPECT_FALSE(qx::get<MusicDataInfo>());

    // A tap beside this dialog does not close it; only its button does.
    tapOutside();
    ASSERT_NE(findNode<SettingDialog>(), nullptr);
    press("closeButton");
    ASSERT_EQ(findNode<SettingDialog>(), nullptr);
    // The new dialog takes its pictures from the stored choice, which shows that it outlived the
    // old one.
    press("onSettingButtonPressed");
    EXPECT_EQ(frameOf(findNode("soundButton")), "ssound_button_disable.png");
    EXPECT_EQ(frameOf(findNode("musicButton")), "smusic_button_disable.png");

    // Music first, while sound is still off, so this tap is silent. The next one turns sound on
    // and plays the single click expected below.
    press("musicButton");
    press("soundButton");
    EXPECT_THAT(sounds.takeEffects(), ElementsAre("sounds/button.mp3"));
    EXPECT_EQ(engine::audio().getMusic(), MenuMusic);
    EXPECT_EQ(frameOf(findNode("soundButton")), "ssound_button.png");
    EXPECT_EQ(frameOf(findNode("musicButton")), "smusic_button.png");
}

TEST_F(SettingsTest, TheLanguageChangesInTheDialogAndOnTheScreenBehindIt) {
    press("languageButton");
    EXPECT_EQ(qx::get<LanguageDataInfo>(), "vi");
    EXPECT_EQ(frameOf(findNode("languageButton")), "sVietnamese.png");
    // The texts come from the whole scene: the dialog's title as well as the words of the home
    // screen behind it.
    EXPECT_THAT(textsIn(engine::stage().getRunningScene()),
                IsSupersetOf({"Cài đặt", "Rương miễn phí", "Mở"}));

    press("languageButton");
    EXPECT_EQ(frameOf(findNode("languageButton")), "sEnglish.png");
    EXPECT_THAT(textsIn(findNode<SettingDialog>()), Contains("Settings"));
    EXPECT_THAT(analytics.take(), ElementsAre("Setting", "Setting|Change Language|Vietnamese|-1",
                                              "Setting|Change Language|English|-1"));
}

TEST_F(SettingsTest, TheOtherButtonsFollowTheLoginOpenTheFanPageOrPromiseMore) {
    EXPECT_EQ(frameOf(findNode("facebookButton")), "sfacebook_unactive.png");
    PretendAccount::install().loggedIn = true;
    // The button changes its frame only when this event arrives.
    engine::events().dispatchCustomEvent(SocialChangeEvent);
    EXPECT_EQ(frameOf(findNode("facebookButton")), "sfacebook_active.png");

    press("fanpageButton");
    EXPECT_THAT(openedUrls, ElementsAre(settings::FanPageUrl));

    const auto expectPromise = [](const char* button) {
        press(button);
        EXPECT_EQ(textOf("contentLabel"), "Coming soon!") << button;
        // Closes the popup, so that the next button can be reached and the next text is not read
        // from this one.
        press("onOkButtonPressed");
    };
    // The account counts as logged in by now, and the button then only shows the promise.
    expectPromise("facebookButton");
    expectPromise("tutorialButton");
    press("closeButton");
    // Added by hand to the running scene, once the settings are out of its way.
    add(DailyGiftView::openNode())->setPosition({160, 240});
    expectPromise("giftButton");
}

class InviteVideoTest : public ScreenTest {
protected:
    static void offer(bool videoMode) {
        // The offer begins at 1 of 5, so one counted video or share shows "2/5".
        showDialog(InviteVideoDialog::openNode())
            ->showMe(nullptr, "Title", "Description", "Rose", 1, 5, "Go", videoMode);
    }

    static void announceShare(bool shared) {
        // The event carries a pointer to the parameter, which lives only until this call returns,
        // so a listener must read the value during the dispatch.
        engine::events().dispatchCustomEvent(FacebookSharedEvent, &shared);
    }
};

TEST_F(InviteVideoTest, OnlyAVideoWatchedToItsEndCounts) {
    offer(true);
    press("bt_send");
    press("skipVideo");
    // Skipping leaves the count as it was.
    EXPECT_EQ(textOf("txt_info"), "1/5");
    press("bt_send");
    // The video needs an unknown number of steps to end, so the test steps until the count
    // changes.
    EXPECT_TRUE(stepUntil([] { return textOf("txt_info") == "2/5"; }));
    // Both starts are reported, but only the finished video adds a success, with the new count as
    // its value.
    EXPECT_THAT(analytics.take(),
                ElementsAre("Character|Video - Rose|Show|-1", "Character|Video - Rose|Show|-1",
                            "Character|Video - Rose|Success|2"));
    press("bt_cancel");
    EXPECT_EQ(findNode<InviteVideoDialog>(), nullptr);
    EXPECT_THAT(sounds.takeEffects(), IsEmpty());
}

TEST_F(InviteVideoTest, SharingNeedsALoginAndCountsOnceItIsDone) {
    PretendAccount& account = PretendAccount::install();
    offer(false);
    EXPECT_EQ(findNode("sp_video_icon"), nullptr);
    press("bt_send");
    // Without a login nothing is posted, and the attempt is not reported either: the list below
    // has a single "Show".
    EXPECT_EQ(account.posts, 0);

    account.loggedIn = true;
    press("bt_send");
    EXPECT_EQ(account.posts, 1);
    announceShare(false);
    // Neither posting nor a share that was broken off counts; only the announcement of a finished
    // one does.
    EXPECT_EQ(textOf("txt_info"), "1/5");
    announceShare(true);
    EXPECT_EQ(textOf("txt_info"), "2/5");
    EXPECT_THAT(analytics.take(), ElementsAre("Character|Share FB - Rose|Show|-1",
                                              "Character|Share FB - Rose|Shared Success|2"));
}

TEST_F(InviteVideoTest, TheChestFormCountsLuxuryChestsAndSendsNothing) {
    // The chests belong to the player's record, so this form needs a login first. It also empties
    // the reports, which must still be empty after the tap.
    visitHome([](server::PlayerRecord& player) { player.luxuryChests = 4; });
    PretendAccount::install().loggedIn = true;
    auto* dialog = showDialog(InviteVideoDialog::openNode());
    dialog->showMeForChest(nullptr, "Title", "Text", "anim_close_chestlux_1.png", 3, "Go");
    // The "4" is the number of chests the player owns, not the 3 that is passed to the dialog.
    EXPECT_THAT(textsIn(dialog), UnorderedElementsAre("Title", "Text", "4", "Cancel", "Go"));
    press("bt_send");
    EXPECT_THAT(analytics.take(), IsEmpty());
    tapOutside();
    EXPECT_EQ(findNode<InviteVideoDialog>(), nullptr);
}

} // namespace
} // namespace test
