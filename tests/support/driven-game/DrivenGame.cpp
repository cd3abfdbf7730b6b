// The other end of `GameProcess`: the game, which does what its standard input says. It is built as
// a test, so that whatever would fail one ends it with a report.

#include "common/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "match/PlayScreen.h"
#include "match/world/Item.h"
#include "match/world/Player.h"
#include "scenes/HomeScene.h"
#include "services/SocialManager.h"
#include "smartfox/SFBridge.h"
#include "support/Process.h"
#include "support/game/GameTest.h"
#include "support/game/Person.h"

#include <unistd.h>

#include <algorithm>
#include <map>

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;

using Argument = const std::string&;

// Throws where there is no level, so that the exception leaves the test body: the order gets no
// answer, and the game ends with a failure.
PlayScreen& getMatch() {
    PlayScreen* match = PlayScreen::getCurrentInstance();
    if (!match || !match->getMap()) {
        throw std::logic_error("No level is on stage.");
    }
    return *match;
}

/// Every tile above the floor, as "column,row=gid ".
std::string describeBricks() {
    // A tile with gid 5 at column 3 of row 2 gives "3,2=5 ". Row 0 is the floor, so the loop
    // starts at 1.
    const MyMap& map = *getMatch().getMap();
    std::string bricks;
    for (int row = 1; row < map.getRows(); ++row) {
        for (int column = 0; column < map.getColumns(); ++column) {
            if (const int brick = map.whatGidIs({column, row}); brick != gid::Empty) {
                bricks += format("%d,%d=%d ", column, row, brick);
            }
        }
    }
    return bricks;
}

/// Every pickup that is still there, as "column,row ".
std::string describePickups() {
    std::string pickups;
    for (const Item* item : getMatch().getItems()) {
        if (item->isVisible()) {
            const TilePos tile = MyMap::tilePosFromLocation(item->getPosition());
            pickups += format("%d,%d ", tile.x, tile.y);
        }
    }
    return pickups;
}

/// In the order of the seats.
std::string describeScores() {
    const Player* first = getMatch().getMyPlayer();
    const Player* second = getMatch().getOpponentPlayer();
    // The lower object id goes first, so both games of a match give the same text. With 3 points
    // for id 1 and 5 for id 2, each says "3:5", whichever of them is the local player.
    if (first->getObjectId() > second->getObjectId()) {
        std::swap(first, second);
    }
    return format("%d:%d", first->getScore(), second->getScore());
}

// Orders with an answer. Enums travel as their numbers, which GameProcess::getPlace casts back, so
// both programs must agree on the values of Place. The entries that go through getMatch() fail the
// run when no level is on stage.
const std::map<std::string, std::function<std::string(Argument)>> Questions{
    {"place", [](Argument) { return std::to_string(static_cast<int>(getPlace())); }},
    {"textOf", [](Argument name) { return textOf(name); }},
    {"mode", [](Argument) { return std::to_string(static_cast<int>(getMatch().getMode())); }},
    {"level", [](Argument) { return getMatch().getMapName(); }},
    {"seat", [](Argument) { return std::to_string(getMatch().getMyPlayer()->getObjectId()); }},
    {"bricks", [](Argument) { return describeBricks(); }},
    {"pickups", [](Argument) { return describePickups(); }},
    {"scores", [](Argument) { return describeScores(); }},
};

class DrivenGame : public LaunchTest {
protected:
    // Looks among the questions first, then among the deeds, whose answer is the empty text. A
    // name in neither table makes at() throw, which fails the run.
    std::string carryOut(const std::string& name, Argument argument) {
        if (const auto question = Questions.find(name); question != Questions.end()) {
            return question->second(argument);
        }
        deeds_.at(name)(argument);
        return "";
    }

    // Taking the lines empties the log, so each error is judged once, right after the order that
    // caused it. An excuse must therefore be given before that order, and it then holds for the
    // rest of the run.
    void checkLog() {
        for (const std::string& line : log.takeErrors()) {
            EXPECT_TRUE(std::ranges::any_of(excuses_, [&](Argument excuse) {
                return line.find(excuse) != std::string::npos;
            })) << line;
        }
    }

private:
    // The data folder has to be in place before the start-up reads from it. The switch to waiting
    // at pumps comes last, since it replaces a pump that must already be scheduled.
    void launchIn(Argument dataFolder) {
        files().setWritablePath(dataFolder);
        files().addResourceRoot(dataFolder);
        launch();
        SocialManager::getInstance()->initialize();
        waitForServerOnlyAtPumps();
    }

    /// Stops early at the round's result.
    void climb(float gameSeconds) {
        // This condition also acts: each look lets the person choose keys for the step that
        // follows.
        const auto climbToResult = [this] {
            person_.climb();
            return getPlace() == Place::Result;
        };
        // The loop looks once more than it steps, so the last keys still need their step.
        if (!playUntil(climbToResult, gameSeconds - StepSeconds)) {
            // The time before was one step short, so this step completes it: climb(0.25) still
            // plays 0.25 seconds in all.
            step();
            // Adds no time, but waits for the send task and the server as the end of every
            // playUntil does.
            playSeconds(0);
        }
    }

    // The condition does the work here too: it calls Person::closeDialog at each look until that
    // returns false, and 30 game seconds without that fail the run.
    void closeDialog() {
        EXPECT_TRUE(playUntil([this] { return !person_.closeDialog(); }, 30));
    }

    // A failed ASSERT leaves only this function. The loop of orders then sees it through
    // HasFailure and stops.
    static void playRanking() {
        HomeScene* home = findNode<HomeScene>();
        ASSERT_TRUE(home);
        home->play(GameMode::Ranking);
    }

    // The flush comes after the shutdown, so that whatever the shutdown sends is dealt with before
    // the process ends.
    static void quit() {
        application().shutDown();
        flushBridge();
    }

    Person person_;
    /// Parts of the error lines that the test has reason to expect.
    std::vector<std::string> excuses_;
    // A member, unlike the questions, since several entries need `this` for the person and the
    // excuses. Numbers arrive as text, and one that can't be parsed throws and so fails the run.
    const std::map<std::string, std::function<void(Argument)>> deeds_{
        {"connectTo",
         [](Argument port) {
             sf::Bridge::getInstance().setServerAddress("127.0.0.1", std::stoi(port));
         }},
        {"seed", [](Argument seed) { randomEngine().seed(std::stoi(seed)); }},
        {"launchIn", [this](Argument dataFolder) { launchIn(dataFolder); }},
        {"excuse", [this](Argument text) { excuses_.push_back(text); }},
        {"logInAs", [](Argument name) { DataManager::getInstance().setLoginName(name); }},
        {"play", [](Argument seconds) { playSeconds(std::stof(seconds)); }},
        {"playToNextPump", [](Argument) { playToNextPump(); }},
        {"await",
         [](Argument name) { EXPECT_TRUE(playUntil([&] { return findNode(name); }, 30)); }},
        {"climb", [this](Argument seconds) { climb(std::stof(seconds)); }},
        {"goHome", [this](Argument) { EXPECT_TRUE(person_.goHome()) << getPlace(); }},
        {"press", [this](Argument name) { EXPECT_TRUE(person_.press(name)) << getPlace(); }},
        {"startSearch", [this](Argument) { EXPECT_TRUE(person_.startSearch()) << getPlace(); }},
        {"closeDialog", [this](Argument) { closeDialog(); }},
        {"playRanking", [](Argument) { playRanking(); }},
        {"pressKey", [](Argument key) { events().dispatchKeyPressed(Key(std::stoi(key))); }},
        {"releaseKey", [](Argument key) { events().dispatchKeyReleased(Key(std::stoi(key))); }},
        {"quit", [](Argument) { quit(); }},
    };
};

// Ends when no further message comes, after "quit", or at the first failure. A failed order gets
// no answer, which is how GameProcess::order learns of it.
TEST_F(DrivenGame, CarriesOutItsOrders) {
    while (const auto order = receiveMessage(STDIN_FILENO)) {
        // Only the first space separates, so an argument may hold more of them. "play 0.25" gives
        // "play" and "0.25"; an order without an argument still ends in a space, so "quit " gives
        // "quit" and an empty argument.
        const std::size_t space = order->find(' ');
        const std::string name = order->substr(0, space);
        const std::string answer = carryOut(name, order->substr(space + 1));
        checkLog();
        if (HasFailure()) {
            return;
        }
        // Goes back over the descriptor that the orders come from, which must work both ways. Even
        // an empty answer is sent, because the other end waits for one.
        sendMessage(STDIN_FILENO, answer);
        if (name == "quit") {
            return;
        }
    }
}

} // namespace
} // namespace test
