#pragma once

#include "app/GameApp.h"
#include "support/EngineTest.h"
#include "support/game/TestServer.h"

#include <optional>

namespace test {

/// A test that starts the game itself, after it has prepared the data folder or the server.
class LaunchTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// The real start-up. The loading screen enters on the next step.
    void launch();
    /// The real start-up, and then an empty scene in place of the loading screen.
    void launchWithoutScreen();

    std::optional<vorlisk::GameApp> app;
};

/// The game after its start-up, with an empty scene and no server.
class GameTest : public LaunchTest {
protected:
    explicit GameTest(engine::Size frameSize = NormalFrame) : LaunchTest(frameSize) {
        launchWithoutScreen();
    }
};

/// The game after its start-up, with an empty scene and a real server.
class OnlineTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Registers a player and logs in.
    void logIn(const std::function<void(server::PlayerRecord&)>& change = {});
    /// The player's record, with everything that has been sent applied.
    server::PlayerRecord getRecord();

    TestServer server;
    std::string playerName;
};

/// Logs in and fetches the profile, as the loading screen would.
void logInAs(const std::string& name);

/// Steps with an infinitely fast network, so that a run does not depend on the machine's load.
/// Replies still wait for the bridge's pump.
void playSeconds(float seconds);
[[nodiscard]] bool playUntil(const std::function<bool()>& condition, float gameSeconds = 10);

/// From now on those two wait for the server only before a pump and before they return. The game
/// can't tell, and runs several times as fast; a condition must then look at nothing but the game.
void waitForServerOnlyAtPumps();
/// After that: plays until the bridge has next delivered what the server said.
void playToNextPump();

/// What the visible text or button of that name says, or "<no text NAME>".
std::string textOf(std::string_view name);

} // namespace test
