#pragma once

#include "support/Process.h"
#include "support/game/Person.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

/// The real game in another process, without a display, just after its start-up. Its time stands
/// still between orders, and its network is infinitely fast, so a run does not depend on the
/// machine's load. An error line in it, an order that fails and its death all fail the test.
class GameProcess {
public:
    /// The folder keeps the device's data, and files in it take the place of the game's own.
    GameProcess(int serverPort, const std::filesystem::path& dataFolder, int seed = 1);
    /// Quits, unless the game has ended.
    ~GameProcess();

    /// Carries out one of the orders of driven-game/DrivenGame.cpp, and gives its answer.
    std::string order(const std::string& name, const std::string& argument = "");

    void play(float gameSeconds) { order("play", std::to_string(gameSeconds)); }
    // What a `Person` does.
    void goHome() { order("goHome"); }
    void press(const std::string& nodeName) { order("press", nodeName); }
    void startSearch() { order("startSearch"); }
    void pressKey(engine::Key key) { order("pressKey", std::to_string(static_cast<int>(key))); }
    void releaseKey(engine::Key key) { order("releaseKey", std::to_string(static_cast<int>(key))); }

    Place getPlace();
    std::string textOf(const std::string& nodeName) { return order("textOf", nodeName); }

    bool hasEnded() const { return ended_; }
    /// As when the window is closed.
    void quit();
    void kill();

private:
    /// A killed game leaves its temporary files behind.
    TemporaryFolder scratch_;
    Process process_;
    bool ended_ = false;
};

/// Lets the games play in turn, a quarter of a second each, until the condition holds.
[[nodiscard]] bool playInTurn(const std::vector<GameProcess*>& games,
                              const std::function<bool()>& condition, float gameSeconds = 15);

} // namespace test
