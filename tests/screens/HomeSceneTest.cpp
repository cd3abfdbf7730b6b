/*
 * Checks what the home screen shows and where its buttons lead, with a real test server behind it.
 * Each test logs in, opens the home screen, acts by taps or by calling the scene, and then
 * compares labels, dialogs, sounds and analytics reports. Changes made in the server's records
 * reach the screen only after a refresh is asked for and pumpBridge() has delivered the reply.
 */
#include "screens/ScreenTest.h"

#include "Settings.h"
#include "common/DataManager.h"
#include "common/Texts.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "interfaces/dialogs/CongratulationDialog.h"
#include "interfaces/dialogs/LeaderboardDialog.h"
#include "interfaces/dialogs/RankingDialog.h"
#include "interfaces/dialogs/SettingDialog.h"
#include "scenes/HomeScene.h"
#include "scenes/SelectionScene.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;
using namespace vorlisk;

using HomeSceneTest = ScreenTest;

// Follows the header from the login to later refreshes. The avatar picture hangs below the
// background sprite, so the number of children tells whether there is one.
TEST_F(HomeSceneTest, TheHeaderFollowsTheProfile) {
    const std::string picture = strbase64Encode(*files().read("play_cloud.png"));
    logIn([&](auto& player) {
        player.level = 7;
        player.exp = 120;
        player.maxExp = 300;
        player.avatar = picture;
    });
    openHome();
    EXPECT_EQ(textOf("nameLabel"), playerName);
    EXPECT_EQ(textOf("levelLabel"), "7");
    EXPECT_EQ(textOf("expLabel"), "120\n/\n300");
    const Node* frame = findNode("avatarView")->getChildByName("backgroundSprite");

    // Changes the record on the server, then lets the device fetch it.
    const auto refreshWith = [&](const std::string& avatar) {
        server->getRecords().updatePlayer(playerName, [&](auto& player) {
            player.medal = 1234;
            player.avatar = avatar;
        });
        DataManager::getInstance().refreshUserInfo();
        pumpBridge();
    };
    refreshWith(picture);
    EXPECT_THAT(textsIn(findNode("medalView")), ElementsAre("1234"));
    // Still one child after a second picture has arrived: the old one must be replaced, not
    // covered. An empty avatar then has to take it away.
    EXPECT_THAT(frame->getChildren(), SizeIs(1));
    refreshWith("");
    EXPECT_THAT(frame->getChildren(), IsEmpty());
}

TEST_F(HomeSceneTest, BothPlayButtonsLeadToThePvpSelection) {
    logIn();
    for (const char* button : {"playButton", "pvpButton"}) {
        SCOPED_TRACE(button);
        openHome();
        EXPECT_EQ(audio().getMusic(), "sounds/mainmenu.mp3");
        const Vec2 pager = centerOf(*findNode("pageView"));
        // Dragging the pages and pressing Back must leave the home screen as it was: no arrows
        // appear and the game does not end. The tap that follows shows that the button still
        // works.
        drag(pager, pager - Vec2{120, 0});
        playSeconds(1);
        hitKey(Key::Back);
        EXPECT_FALSE(findNode("leftButton") || findNode("rightButton") || stage().hasEnded());

        tap(button);
        // Exactly one effect is allowed, so a sound made by the drag or the Back key would fail
        // here too.
        EXPECT_THAT(sounds.takeEffects(), ElementsAre("sounds/button.mp3"));
        ASSERT_TRUE(reaches<SelectionScene>());
        EXPECT_EQ(findNode<SelectionScene>()->getMode(), GameMode::Pvp);
    }
}

TEST_F(HomeSceneTest, TheOtherButtonsOpenWhatTheyShow) {
    logIn();
    openHome();
    tap("onMoreButtonPressed");
    EXPECT_THAT(openedUrls, ElementsAre(settings::DeveloperUrl));
    tap("onEventButtonPressed");
    EXPECT_EQ(confirmPopup(), translate("coming_soon"));
    playSeconds(1);
    EXPECT_THAT(analytics.take(), ElementsAre("Home screen", "More Game", "Home screen"));

    tap("onSettingButtonPressed");
    ASSERT_TRUE(awaitDialog<SettingDialog>());
    press("closeButton");
    tap("onAchievementButtonPressed");
    EXPECT_TRUE(awaitDialog<LeaderboardDialog>());
}

TEST_F(HomeSceneTest, GoldFromAChestIsCelebratedOnceTheServerHasIt) {
    logIn();
    openHome();
    tap("freeChestButton");
    // Taps near the corner at every check until the congratulation is there, which carries the
    // chest through its opening and its prize without knowing how long each takes.
    const auto tapUntilCelebrated = [] {
        tapAt({2, 2});
        return findNode<CongratulationDialog>() != nullptr;
    };
    ASSERT_TRUE(playUntil(tapUntilCelebrated, 20));
    // The amount is read from the server's record instead of being fixed. Label and report must
    // both agree with it, which shows that the gold was stored and not just displayed.
    const int gold = getRecord().money;
    EXPECT_GT(gold, 0);
    EXPECT_EQ(textOf("moneyLabel"), intToString(gold));
    EXPECT_THAT(analytics.take(),
                Contains("Chest System|Open Chest|free - gold|" + std::to_string(gold)));
}

TEST_F(HomeSceneTest, ARankingMatchTakesALoginAndAPvpMatch) {
    logIn([](auto& player) { player.medal = 100; });
    openHome();
    HomeScene* home = findNode<HomeScene>();
    // The conditions are met one at a time: first a guest is refused, then a named player without
    // a PvP match, and at last the dialog opens.
    home->play(GameMode::Ranking);
    EXPECT_EQ(confirmPopup(), translate("you_must_login_play", {translate("ranking_match")}));
    ASSERT_TRUE(awaitDialog<SettingDialog>());
    press("closeButton");

    // The server names nobody but guests, so the device alone takes another name.
    DataManager& profile = DataManager::getInstance();
    profile.setLoginName("alice");
    home->play(GameMode::Ranking);
    EXPECT_EQ(confirmPopup(), translate("ranking_condition"));

    // The PvP match and the second character are given together, so this test does not tell which
    // of them lifts the refusal.
    server->getRecords().updatePlayer(playerName, [](auto& player) {
        player.playedPvp = true;
        player.characterList = "Peter,1;Rose,1;";
    });
    // The refresh needs a name that the server knows. The device goes back to the guest name for
    // it, and then takes the other name again to pass the login check.
    profile.setLoginName(playerName);
    profile.refreshUserInfo();
    pumpBridge();
    profile.setLoginName("alice");
    home->play(GameMode::Ranking);
    ASSERT_TRUE(awaitDialog<RankingDialog>());
    // 100 medals are below the first step of the ladder, which is at 500, so the lowest rank is
    // shown.
    EXPECT_EQ(textOf("rankTitleLabel"), "Bronze III");
}

} // namespace
} // namespace test
