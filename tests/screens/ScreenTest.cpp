/*
 * Carries out the steps that the screen tests share: logging in against the test's own server,
 * reaching screens, tapping, and reading what is drawn. `logIn` stores the player's name, which
 * `getRecord` later uses to ask the server, so a login has to come first. The reading helpers
 * return plain strings, with markers such as "<no popup>" in place of a failure, so that a
 * comparison shows what went wrong.
 */
#include "screens/ScreenTest.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "scenes/HomeScene.h"
#include "smartfox/SFBridge.h"

namespace test {

void ScreenTest::logIn(const PlayerChange& change) {
    playerName = server->addPlayer(change);
    logInAs(playerName);
}

server::PlayerRecord ScreenTest::getRecord() {
    // Without the flush the record could lack changes that the game has sent but the server has
    // not yet applied.
    flushBridge();
    return server->getPlayer(playerName);
}

void ScreenTest::openHome() {
    vorlisk::goHome();
    ASSERT_TRUE(reaches<vorlisk::HomeScene>());
}

void ScreenTest::visitHome(const PlayerChange& change) {
    logIn(change);
    vorlisk::goHome();
    // Past the fade and just past a pump, so that replies to the first taps are left waiting.
    playSeconds(sf::Bridge::PumpSeconds);
    // Taking empties both captures, so a test sees only what happens after this.
    sounds.takeEffects();
    analytics.take();
}

std::string ScreenTest::addRival(const std::string& nickname, int medal,
                                 const std::string& avatar) {
    return server->addPlayer([&](server::PlayerRecord& rival) {
        rival.nickname = nickname;
        rival.medal = medal;
        rival.avatar = avatar;
    });
}

std::string ScreenTest::confirmPopup() {
    if (!awaitDialog<vorlisk::PopupDialog>()) {
        return "<no popup>";
    }
    // The text is read before the tap, as the tap closes the popup.
    std::string text = textOf("contentLabel");
    tap("onOkButtonPressed");
    return text;
}

void ScreenTest::press(std::string_view name) {
    tap(name);
    // A fixed three steps, with no check that a dialog has finished; use `awaitDialog` where more
    // time may be needed.
    step(3);
}

void ScreenTest::tapOutside() {
    // Close to the corner, where no dialog reaches.
    tapAt({3, 3});
    step(3);
}

ScreenTest::Strings ScreenTest::textsIn(engine::Node* node) {
    Strings texts;
    if (node) {
        node->forEachInTree([&](engine::Node& part) {
            const auto* label = dynamic_cast<engine::Label*>(&part);
            if (label && label->isVisibleInTree() && !label->getString().empty()) {
                texts.push_back(label->getString());
            }
        });
    }
    return texts;
}

std::vector<ScreenTest::Strings> ScreenTest::rowsOf(std::string_view listName) {
    std::vector<Strings> rows;
    const engine::Node* list = findNode(listName);
    // Not fatal: a missing list fails the test but still returns no rows.
    EXPECT_NE(list, nullptr) << listName;
    if (list) {
        for (engine::Node* row : list->getChildren()) {
            rows.push_back(textsIn(row));
        }
    }
    return rows;
}

std::string ScreenTest::frameOf(engine::Node* node) {
    if (const auto* button = dynamic_cast<engine::Button*>(node)) {
        // From here on the button's picture for its unpressed state is examined instead of the
        // button itself.
        node = button->getRenderer(engine::Button::State::Normal);
    }
    // A null node also ends up as "<no sprite>", because the cast of a null pointer is null.
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? engine::spriteFrames().getNameOf(sprite->getSpriteFrame()) : "<no sprite>";
}

engine::Node* ScreenTest::partOf(engine::Node* node, std::string_view name) {
    engine::Node* found = nullptr;
    node->forEachInTree([&](engine::Node& part) {
        // The walk does not stop at a match, so `!found` is what keeps the first one. The starting
        // node must not be null.
        if (!found && part.getName() == name) {
            found = &part;
        }
    });
    return found;
}

} // namespace test
