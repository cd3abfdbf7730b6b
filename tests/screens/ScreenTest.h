#pragma once

#include "common/GameTypes.h"
#include "engine/scene/Stage.h"
#include "scenes/Navigation.h"
#include "support/game/AnalyticsCapture.h"
#include "support/game/GameTest.h"

namespace test {

/// The game after its start-up, with an empty scene and a real server, and the ways to reach and
/// to read its screens and dialogs.
class ScreenTest : public GameTest {
protected:
    using GameTest::GameTest;
    using PlayerChange = std::function<void(server::PlayerRecord&)>;
    using Strings = std::vector<std::string>;

    /// Registers a player and logs in.
    void logIn(const PlayerChange& change = {});
    /// The player's record, with everything that has been sent applied.
    server::PlayerRecord getRecord();
    /// Registers another player, and returns the login name.
    std::string addRival(const std::string& nickname, int medal, const std::string& avatar = "");

    // Screens

    /// Plays until that screen is on stage and its fade is over.
    template <class Screen>
    [[nodiscard]] static bool reaches() {
        return playUntil([] { return findNode<Screen>() && !engine::stage().isFading(); },
                         LongestWaitSeconds);
    }

    /// The selection or the search.
    template <class Screen>
    static void open(vorlisk::GameMode mode = vorlisk::GameMode::Pvp) {
        vorlisk::changeScreen(Screen::openNode()->setMode(mode)->createScene());
        ASSERT_TRUE(reaches<Screen>());
    }

    static void openHome();
    /// Logs in and goes home. The sounds and reports on the way are forgotten.
    void visitHome(const PlayerChange& change = {});

    // Dialogs

    /// Shows the dialog, and steps until it takes taps.
    template <class Dialog>
    static Dialog* showDialog(Dialog* dialog) {
        dialog->show(Dialog::TopLevel);
        EXPECT_TRUE(stepUntil([&] { return dialog->isActive(); }));
        return dialog;
    }

    /// Plays until there is such a dialog and it takes taps.
    template <class Dialog>
    [[nodiscard]] static bool awaitDialog() {
        const auto takesTaps = [] {
            const Dialog* dialog = findNode<Dialog>();
            return dialog && dialog->isActive() && !engine::stage().isFading();
        };
        return playUntil(takesTaps, LongestWaitSeconds);
    }

    /// Waits for a popup, closes it with its button and gives what it said.
    static std::string confirmPopup();
    /// Taps, and gives a dialog the time to come or go.
    static void press(std::string_view name);
    static void tapOutside();

    // What is shown

    /// The visible texts below the node that are not empty, in drawing order.
    static Strings textsIn(engine::Node* node);
    /// Those of each item of the list.
    static std::vector<Strings> rowsOf(std::string_view listName);
    /// The name of the frame that a sprite shows, or a button when it is not pressed.
    static std::string frameOf(engine::Node* node);
    /// The first node of that name below another, visible or not.
    static engine::Node* partOf(engine::Node* node, std::string_view name);

    /// A test that needs other options puts another in its place.
    std::optional<TestServer> server{std::in_place};
    std::string playerName;
    AnalyticsCapture analytics;

private:
    /// Enough for both splashes and a whole registration.
    static constexpr float LongestWaitSeconds = 15;
};

} // namespace test
