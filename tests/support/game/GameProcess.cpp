/*
 * Drives a game in a child process by text orders, each of which waits for its answer. When none
 * comes, order() kills the game and fails the test; from then on orders return the empty text
 * unsent.
 */
#include "support/game/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <utility>

namespace test {

GameProcess::GameProcess(int serverPort, const std::filesystem::path& dataFolder, int seed)
    : process_("driven-game", {"--gtest_filter=*", "--gtest_repeat=1"},
               {"TMPDIR=" + scratch_.getPath().string()}) {
    // Port and seed go first, since "launchIn" starts the game with them.
    order("connectTo", std::to_string(serverPort));
    order("seed", std::to_string(seed));
    order("launchIn", dataFolder);
}

GameProcess::~GameProcess() {
    quit();
}

std::string GameProcess::order(const std::string& name, const std::string& argument) {
    if (ended_) {
        return "";
    }
    const auto answer = process_.exchange(name + " " + argument);
    if (!answer) {
        kill();
        ADD_FAILURE() << "The game failed at \"" << name << " " << argument << "\":\n"
                      << process_.getOutput();
    }
    return answer.value_or("");
}

Place GameProcess::getPlace() {
    return static_cast<Place>(std::atoi(order("place").c_str()));
}

void GameProcess::quit() {
    // Without an answer this has already killed the game and set ended_, so the exit code is
    // checked only after an orderly end, and only once.
    order("quit");
    if (!std::exchange(ended_, true)) {
        EXPECT_EQ(process_.wait(), 0) << process_.getOutput();
    }
}

void GameProcess::kill() {
    ended_ = true;
    process_.signal(SIGKILL);
    process_.wait();
}

bool playInTurn(const std::vector<GameProcess*>& games, const std::function<bool()>& condition,
                float gameSeconds) {
    constexpr float TurnSeconds = 0.25f;
    // Looks before each turn and once after the last: 1 second means four turns and five looks.
    for (float played = 0; !condition(); played += TurnSeconds) {
        if (played >= gameSeconds) {
            return false;
        }
        for (GameProcess* game : games) {
            game->play(TurnSeconds);
        }
    }
    return true;
}

} // namespace test
