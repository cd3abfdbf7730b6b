/*
 * Follows the game from its splashes through connecting, version check and login to the home
 * screen, and checks the way back from each failure. The fixture drives the loading screen against
 * a test server that can be stopped, replaced or told to refuse. A failure shows a message, and
 * confirming it starts the loading screen afresh. The second fixture cuts the connection at chosen
 * moments and expects the same recovery from other screens.
 */
#include "screens/ScreenTest.h"

#include "Settings.h"
#include "common/DataManager.h"
#include "common/Texts.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/WaitingDialog.h"
#include "interfaces/nodes/AutoFitBackground.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SearchScene.h"
#include "scenes/SelectionScene.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;
using namespace vorlisk;

class LoadingScreenTest : public ScreenTest {
protected:
    // The one step makes the new scene take over, so that the nodes looked up next belong to it.
    static void start() {
        stage().replaceScene(LoadingScreen::createScene());
        step();
    }

    /// Each text that the status line shows on the way to the home screen.
    static std::vector<std::string> followStatusHome() {
        std::vector<std::string> statuses;
        // Runs at each check and notes a status only when it differs from the last one noted, so a
        // text that stays for many frames appears once. The label is missing during the splashes,
        // and that is not noted.
        const auto noteStatus = [&] {
            const std::string status = textOf("statusLabel");
            if (findNode("statusLabel") && (statuses.empty() || statuses.back() != status)) {
                statuses.push_back(status);
            }
            return findNode<HomeScene>() != nullptr;
        };
        // The limit leaves room for about 6 seconds of splashes before the first status.
        EXPECT_TRUE(playUntil(noteStatus, 15));
        return statuses;
    }

    /// A fresh loading screen begins at the logo.
    static void expectRestart() {
        // The loading screen has to be fading in within a second. A failure here leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(playUntil([] { return stage().isFading() && findNode<LoadingScreen>(); }, 1));
        EXPECT_TRUE(findNode<AutoFitBackground>());
        EXPECT_FALSE(findNode<PopupDialog>());
    }

    DataManager& profile = DataManager::getInstance();
};

// Looks at the screen just before and just after each change: at about 2.9 and 3.1 seconds for the
// first splash, and at 5.9 and up to 6.1 for the second.
TEST_F(LoadingScreenTest, TwoSplashesOfThreeSecondsComeBeforeTheConnection) {
    start();
    stepSeconds(2.9f);
    EXPECT_TRUE(findNode<AutoFitBackground>());
    EXPECT_FALSE(findNode("tervalo.jpg"));
    stepSeconds(0.2f);
    EXPECT_FALSE(findNode<AutoFitBackground>());
    stepSeconds(2.8f);
    EXPECT_TRUE(findNode("tervalo.jpg"));
    EXPECT_FALSE(findNode("statusLabel"));

    ASSERT_TRUE(stepUntil([] { return findNode("BGloadingGameVorlisk.png"); }, 0.2f));
    EXPECT_FALSE(findNode("tervalo.jpg"));
    EXPECT_EQ(textOf("statusLabel"), "Connecting");
}

TEST_F(LoadingScreenTest, OnlyTheFirstRunRegisters) {
    start();
    EXPECT_THAT(followStatusHome(), ElementsAre("Connecting", "Checking version",
                                                "Registering user", "Retrieving user info"));
    const std::string name = profile.getLoginName();
    EXPECT_EQ(server->getPlayer(name).name, name);

    // The second start finds the name that the first one stored, so the registration drops out of
    // the way home.
    start();
    EXPECT_THAT(followStatusHome(),
                ElementsAre("Connecting", "Checking version", "Retrieving user info"));
    EXPECT_EQ(textOf("nameLabel"), name);
}

TEST_F(LoadingScreenTest, AFailedConnectionIsTriedAgain) {
    server->stop();
    start();
    EXPECT_EQ(confirmPopup(), "Failed to connect!\nClick OK to relogin");
    expectRestart();
    // The server returns only after the restart has been seen, so the new loading screen makes the
    // attempt that succeeds.
    server->start();
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(LoadingScreenTest, ARefusedLoginIsTriedAgain) {
    // No player of this name exists yet, so the server refuses it. Adding one later, which must
    // get the same name, lets the stored login succeed on the second try.
    profile.setLoginName("guest1");
    start();
    EXPECT_EQ(confirmPopup(), "Failed to login!\nClick OK to relogin");
    expectRestart();
    ASSERT_EQ(server->addPlayer(), "guest1");
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(LoadingScreenTest, ARefusedRegistrationStoresNothingAndIsTriedAgain) {
    server::Options closed;
    // With no registration allowed, even the first one is refused.
    closed.limits.registrations = 0;
    // It stays up to the end, since to stop it would be to lose the connection.
    TestServer refusing(closed);
    start();
    EXPECT_EQ(confirmPopup(), "Failed to register user!\nClick OK to relogin");
    EXPECT_FALSE(profile.isRegistered());
    expectRestart();
    // The game is expected to connect to the newest server. This one allows registrations again.
    server.emplace();
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(LoadingScreenTest, ARefusedProfileIsNoWayHome) {
    logInBridge("");
    start();
    // Asks for the profile directly, during the first splash, on a connection that was logged in
    // without a name.
    findNode<LoadingScreen>()->refreshUserInfo();
    EXPECT_EQ(confirmPopup(), "Failed to login!\nClick OK to relogin");
    expectRestart();
}

TEST_F(LoadingScreenTest, AnotherVersionLeadsToTheStoreAndEndsTheGame) {
    server::Options newer;
    newer.version = 16;
    // Replaces the server before the loading screen starts, so its first connection already meets
    // the other version.
    server.emplace(newer);
    start();
    EXPECT_EQ(confirmPopup(), translate("wrong_version", {"16"}));
    EXPECT_TRUE(stepUntil([] { return stage().hasEnded(); }));
    EXPECT_THAT(openedUrls, ElementsAre(settings::StoreUrl));
    // The version is checked before the registration, so no name may have been stored.
    EXPECT_FALSE(profile.isRegistered());
}

class LostConnectionTest : public LoadingScreenTest {
protected:
    /// The screen hears of it before the next step.
    void loseConnection() {
        server->stop();
        pumpBridge();
        server->start();
    }

    // After the way home, one more second shows that the message does not come a second time.
    static void expectMessageAndRecovery() {
        EXPECT_EQ(confirmPopup(), translate("connect_lost"));
        expectRestart();
        EXPECT_TRUE(reaches<HomeScene>());
        playSeconds(1);
        EXPECT_FALSE(findNode<PopupDialog>());
    }
};

// Each recovery ends on the home screen, from which the next case starts: first a loss during the
// version check, then at home, in the selection and in the search.
TEST_F(LostConnectionTest, EveryScreenFindsItsWayBack) {
    logIn();
    start();
    ASSERT_TRUE(playUntil([] { return textOf("statusLabel") == "Checking version"; }));
    loseConnection();
    expectMessageAndRecovery();

    loseConnection();
    expectMessageAndRecovery();

    open<SelectionScene>();
    loseConnection();
    expectMessageAndRecovery();

    // The search alone goes without a message.
    open<SearchScene>();
    loseConnection();
    expectRestart();
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(LostConnectionTest, TheMessageSurvivesAChangeOfScreen) {
    logIn();
    openHome();
    // Finds the home screen anew for each case, as the restart has replaced the earlier one.
    const auto change = [] { findNode<HomeScene>()->play(GameMode::Pvp); };
    // The comma runs the calls from left to right, so each case places the loss at another point
    // of the change. In all of them the selection appears first, and the message must then be
    // shown there.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"just after the change is asked for", [&] { change(), loseConnection(); }},
        {"during the fade", [&] { change(), step(3), loseConnection(); }},
        {"just before the change", [&] { loseConnection(), change(); }},
    };
    for (const auto& [moment, happen] : cases) {
        SCOPED_TRACE(moment);
        happen();
        ASSERT_TRUE(reaches<SelectionScene>());
        expectMessageAndRecovery();
    }
}

TEST_F(LostConnectionTest, NoWaitingDialogCanBuryTheMessage) {
    logIn();
    openHome();
    // One waiting dialog is open before the loss and another comes after it. Either could lie over
    // the message, which must still be there to confirm after two seconds.
    WaitingDialog::openNode()->show(WaitingDialog::TopLevel);
    loseConnection();
    WaitingDialog::openNode()->show(WaitingDialog::TopLevel);
    playSeconds(2);
    expectMessageAndRecovery();
}

TEST_F(LostConnectionTest, NoOtherScreenOvertakesTheRestart) {
    logIn();
    open<SearchScene>();
    loseConnection();
    // The request for the home screen comes right after the loss, when the restart is already due.
    // The loading screen has to win, as the home screen would be without a connection.
    goHome();
    expectRestart();
}

} // namespace
} // namespace test
