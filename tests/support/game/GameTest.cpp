/*
 * Starts the game for a test and steps it in time with the server. By default playUntil waits for
 * the server before each look at its condition; after waitForServerOnlyAtPumps it does so in the
 * replaced pump and before it returns. That mode and the pump count belong to the whole process,
 * and nothing here sets them back.
 */
#include "support/game/GameTest.h"

#include "common/DataManager.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/PlayScreen.h"
#include "smartfox/SFBridge.h"

namespace test {

using namespace engine;

namespace {

bool waitsOnlyAtPumps = false;
int pumpCount = 0;

void waitForSendTask() {
    if (const auto* match = vorlisk::PlayScreen::getCurrentInstance()) {
        match->waitForSendTask();
    }
}

} // namespace

void LaunchTest::launch() {
    app.emplace();
    ASSERT_TRUE(application().launch());
}

void LaunchTest::launchWithoutScreen() {
    launch();
    // Comes before the first step, on which the loading screen would enter.
    stage().replaceScene(Scene::create());
    step();
}

void OnlineTest::logIn(const std::function<void(server::PlayerRecord&)>& change) {
    playerName = server.addPlayer(change);
    logInAs(playerName);
}

server::PlayerRecord OnlineTest::getRecord() {
    flushBridge();
    return server.getPlayer(playerName);
}

void logInAs(const std::string& name) {
    auto& profile = vorlisk::DataManager::getInstance();
    profile.setLoginName(name);
    logInBridge(name);
    profile.refreshUserInfo();
    pumpBridge();
}

void playSeconds(float seconds) {
    std::ignore = playUntil([] { return false; }, seconds);
}

bool playUntil(const std::function<bool()>& condition, float gameSeconds) {
    const bool held = stepUntil(
        [&] {
            // Before the flush, so that what the task sends is covered by it.
            waitForSendTask();
            if (!waitsOnlyAtPumps) {
                flushBridge();
            }
            return condition();
        },
        gameSeconds);
    if (waitsOnlyAtPumps) {
        flushBridge();
    }
    return held;
}

void waitForServerOnlyAtPumps() {
    constexpr const char* BridgePumpKey = "__update";
    sf::Bridge* bridge = &sf::Bridge::getInstance();
    ASSERT_TRUE(scheduler().isScheduled(bridge, BridgePumpKey));
    // The new pump takes the same target and key, so the old one has to go first.
    scheduler().unschedule(bridge, BridgePumpKey);
    scheduler().schedule(bridge, BridgePumpKey, sf::Bridge::PumpSeconds, [](float) {
        waitForSendTask();
        pumpBridge();
        ++pumpCount;
    });
    waitsOnlyAtPumps = true;
}

void playToNextPump() {
    // The count is copied at the call, so an earlier pump doesn't satisfy it. It grows only after
    // waitForServerOnlyAtPumps.
    EXPECT_TRUE(playUntil([before = pumpCount] { return pumpCount > before; }));
}

std::string textOf(std::string_view name) {
    const Node* node = findNode(name);
    // A missing node is null, passes through both casts as null, and ends as "<no text NAME>".
    if (const auto* button = dynamic_cast<const Button*>(node)) {
        return button->getTitleText();
    }
    const auto* text = dynamic_cast<const Text*>(node);
    return text ? text->getString() : "<no text " + std::string(name) + ">";
}

} // namespace test
