/*
 * Finds out which screen the game shows and plays it through taps and arrow keys. The moves rest
 * on getPlace(), which reads the stage, the match and the top dialog afresh, so no screen is
 * remembered between steps. Single moves send their events and return at once, while goHome() and
 * press() repeat them or their checks through playUntil(), which lets game time pass. Climbing
 * alone keeps state: the held arrow, and the robot whose steering it copies.
 */
#include "support/game/Person.h"

#include "QXDialogManager.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "interfaces/dialogs/BattleDialog.h"
#include "match/PlayScreen.h"
#include "match/world/Robot.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SearchScene.h"
#include "scenes/SelectionScene.h"
#include "support/game/GameTest.h"

#include <algorithm>

namespace test {

using namespace engine;
using namespace vorlisk;

namespace {

/// In the order in which they are preferred.
constexpr std::string_view ClosingButtons[] = {
    "closeButton", "onCancelButtonPressed", "onCancelButtonClicked", "cancelButton",
    "okButton",    "onOkButtonPressed"};

qx::dialog::DialogTree& getDialogs() {
    return *qx::dialog::DialogManager::getInstance()->getCurrentTree();
}

bool isSettled() {
    return getPlace() != Place::Between && !getDialogs().isLocked();
}

// Looks at the scene's direct children only. The running scene must not be null, which getPlace()
// rules out before it asks.
template <class Screen>
bool isOnStage() {
    return std::ranges::any_of(stage().getRunningScene()->getChildren(), [](const auto& child) {
        return dynamic_cast<const Screen*>(child.get()) != nullptr;
    });
}

Place getPlaceIn(const PlayScreen& match) {
    // The result dialog is checked before the state, so it decides whatever state the match is in.
    if (dynamic_cast<BattleDialog*>(getDialogs().getTopDialog())) {
        return Place::Result;
    }
    switch (match.getState()) {
    case PlayScreen::State::Idle:
        return Place::Versus;
    case PlayScreen::State::WaitingForOpponent:
        return Place::Waiting;
    case PlayScreen::State::WaitingForReady:
        return Place::Countdown;
    case PlayScreen::State::Simulating:
        break;
    }
    return Place::Round;
}

/// The dialog itself when it has no such button.
const Node* findClosingButton(Node& dialog) {
    for (const std::string_view name : ClosingButtons) {
        const Node* button = nullptr;
        // The walk goes on after a match, so the last visible node of a name wins. A name earlier
        // in the list beats a later one wherever the two are in the tree.
        dialog.forEachInTree([&](const Node& node) {
            if (node.getName() == name && node.isVisibleInTree()) {
                button = &node;
            }
        });
        if (button) {
            return button;
        }
    }
    return &dialog;
}

/// Within one step, so that the loop around it stays in charge of time and the network.
void tapQuickly(const Node* node) {
    if (node) {
        // Read before the first event, since a handler may remove the node.
        const Vec2 location = centerOf(*node);
        events().dispatchTouch(TouchPhase::Began, 0, location);
        events().dispatchTouch(TouchPhase::Ended, 0, location);
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, Place place) {
    // In the order of the enum, whose values index it.
    constexpr const char* Names[] = {"Between", "Loading", "Home",      "Selection", "Search",
                                     "Versus",  "Waiting", "Countdown", "Round",     "Result"};
    return out << Names[static_cast<int>(place)];
}

Place getPlace() {
    if (!stage().getRunningScene() || stage().isScenePending() || stage().isFading()) {
        return Place::Between;
    }
    if (const PlayScreen* match = PlayScreen::getCurrentInstance()) {
        return getPlaceIn(*match);
    }
    return isOnStage<LoadingScreen>()    ? Place::Loading
           : isOnStage<HomeScene>()      ? Place::Home
           : isOnStage<SelectionScene>() ? Place::Selection
           : isOnStage<SearchScene>()    ? Place::Search
                                         : Place::Between;
}

Person::Person() = default;
Person::~Person() = default;

void Person::climb() {
    if (getPlace() != Place::Round) {
        // Outside a round no arrow stays down, and the next round starts with a new robot.
        hold(std::nullopt);
        climber_ = nullptr;
        adviser_ = nullptr;
        return;
    }
    Player* me = PlayScreen::getCurrentInstance()->getMyPlayer();
    if (climber_.get() != me) {
        climber_ = me;
        adviser_ = Robot::create(me->getName(), me->getPosition(), me->getMap());
    }

    // An arrow takes a tick longer than the jump key to reach the player, so the jump waits for it.
    const PlayerInput& advice = adviser_->getInput();
    // This jump was advised before this call's steer(), whereas the arrow at the end is read after
    // it.
    if (advice.jump) {
        events().dispatchKeyPressed(Key::Up);
        events().dispatchKeyReleased(Key::Up);
    }
    // The robot takes over the real player's position, ground and platform before it steers, so
    // that its advice fits what the player really did.
    adviser_->placeAt(me->getPosition());
    adviser_->setOnGround(me->isOnGround());
    adviser_->setPlatform(me->getPlatform());
    adviser_->steer();
    hold(advice.left ? Key::Left : advice.right ? Key::Right : std::optional<Key>());
}

void Person::hold(std::optional<Key> arrow) {
    // An unchanged arrow sends nothing and so stays down across steps. On a change from left to
    // right, left is released before right is pressed.
    if (arrow == heldArrow_) {
        return;
    }
    if (const auto released = std::exchange(heldArrow_, arrow)) {
        events().dispatchKeyReleased(*released);
    }
    if (arrow) {
        events().dispatchKeyPressed(*arrow);
    }
}

bool Person::closeDialog() {
    if (getPlace() == Place::Between) {
        return false;
    }
    qx::dialog::Dialog* dialog = getDialogs().getTopDialog();
    if (dialog && isSettled()) {
        tapQuickly(findClosingButton(*dialog));
    }
    // Also true for a dialog that was not tapped because the tree is locked, so that headHome()
    // waits instead of tapping behind it.
    return dialog != nullptr;
}

void Person::headHome() {
    climb();
    if (closeDialog() || !isSettled()) {
        return;
    }
    switch (getPlace()) {
    case Place::Selection:
        return tapQuickly(findNode("bt_close"));
    case Place::Search:
        return tapQuickly(findNode("cancelButton"));
    case Place::Waiting:
        return tapQuickly(findNode("leaveButton"));
    // Nothing to tap here: climb() above plays a round, and a result is closed as a dialog.
    default:
        return;
    }
}

bool Person::isHome() const {
    return getPlace() == Place::Home && isSettled() && !getDialogs().getTopDialog();
}

bool Person::goHome(float gameSeconds) {
    return playUntil(
        [this] {
            headHome();
            return isHome();
        },
        gameSeconds);
}

bool Person::press(std::string_view nodeName, float gameSeconds) {
    if (!playUntil([&] { return isSettled() && findNode(nodeName); }, gameSeconds)) {
        return false;
    }
    tapQuickly(findNode(nodeName));
    // One step, so that the game can react to the tap before the next errand looks at the screen.
    playSeconds(StepSeconds);
    return true;
}

bool Person::startSearch() {
    return goHome() && press("playButton") && press("chooseButton") &&
           playUntil([] { return getPlace() == Place::Search; });
}

} // namespace test
