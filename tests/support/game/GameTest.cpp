#include "support/game/GameTest.h"

#include "common/DataManager.h"
#include "engine/ui/Text.h"
#include "match/PlayScreen.h"

namespace test {

using namespace engine;

void LaunchTest::launch() {
    app.emplace();
    ASSERT_TRUE(application().launch());
}

void LaunchTest::launchWithoutScreen() {
    launch();
    stage().replaceScene(Scene::create());
    step();
}

void OnlineTest::logIn(const std::function<void(server::PlayerRecord&)>& change) {
    playerName = server.addPlayer(change);
    auto& profile = vorlisk::DataManager::getInstance();
    profile.setLoginName(playerName);
    logInBridge(playerName);
    profile.refreshUserInfo();
    pumpBridge();
}

server::PlayerRecord OnlineTest::getRecord() {
    flushBridge();
    return server.getPlayer(playerName);
}

void playSeconds(float seconds) {
    std::ignore = playUntil([] { return false; }, seconds);
}

bool playUntil(const std::function<bool()>& condition, float gameSeconds) {
    return stepUntil(
        [&] {
            if (const auto* match = vorlisk::PlayScreen::getCurrentInstance()) {
                match->waitForSendTask();
            }
            flushBridge();
            return condition();
        },
        gameSeconds);
}

std::string textOf(std::string_view name) {
    const auto* text = dynamic_cast<Text*>(findNode(name));
    return text ? text->getString() : "<no text " + std::string(name) + ">";
}

} // namespace test
