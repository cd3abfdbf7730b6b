#pragma once

#include "common/DataManager.h"
#include "common/Texts.h"
#include "engine/scene/Stage.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScreen.h"
#include "scenes/Navigation.h"
#include "scenes/SearchScene.h"
#include "scenes/SelectionScene.h"
#include "support/game/AnalyticsCapture.h"
#include "support/game/GameTest.h"

namespace test {

/// The game after its start-up, for tests that choose their server and their first screen.
class SceneTest : public LaunchTest {
protected:
    using PlayerChange = std::function<void(server::PlayerRecord&)>;

    explicit SceneTest(engine::Size frameSize = NormalFrame) : LaunchTest(frameSize) {
        launchWithoutScreen();
    }

    /// Starts a plain server unless the test has started its own.
    void logIn(const PlayerChange& change = {}) {
        if (!server) {
            server.emplace();
        }
        playerName = server->addPlayer(change);
        auto& profile = vorlisk::DataManager::getInstance();
        profile.setLoginName(playerName);
        logInBridge(playerName);
        profile.refreshUserInfo();
        pumpBridge();
    }

    /// Plays until that screen is on stage and its fade is over.
    template <class Screen>
    [[nodiscard]] static bool reaches(float gameSeconds = 15) {
        return playUntil([] { return findNode<Screen>() && !engine::stage().isFading(); },
                         gameSeconds);
    }

    static void openHome() {
        vorlisk::goHome();
        ASSERT_TRUE(reaches<vorlisk::HomeScene>());
    }

    /// The selection or the search.
    template <class Screen>
    static void open(vorlisk::GameMode mode = vorlisk::GameMode::Pvp) {
        vorlisk::changeScreen(Screen::openNode()->setMode(mode)->createScene());
        ASSERT_TRUE(reaches<Screen>());
    }

    /// Waits for a popup, closes it with its button and gives what it said.
    static std::string confirmPopup() {
        const auto isReady = [] {
            const auto* popup = findNode<vorlisk::PopupDialog>();
            return popup && popup->isActive() && !engine::stage().isFading();
        };
        if (!playUntil(isReady, 15)) {
            return "<no popup>";
        }
        std::string text = textOf("contentLabel");
        tap("onOkButtonPressed");
        return text;
    }

    /// Like `findNode`, for what is hidden.
    static engine::Node* findHidden(std::string_view name) {
        engine::Node* found = nullptr;
        engine::stage().getRunningScene()->forEachInTree([&](engine::Node& node) {
            if (node.getName() == name) {
                found = &node;
            }
        });
        return found;
    }

    std::optional<TestServer> server;
    std::string playerName;
};

} // namespace test
