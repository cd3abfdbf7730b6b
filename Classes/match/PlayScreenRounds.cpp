// What leads up to a round: the versus dialog, the handshake through the server, the countdown.

#include "match/PlayScreen.h"

#include "QXGrowableActions.h"
#include "common/Texts.h"
#include "engine/actions/Actions.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/VersusDialog.h"
#include "interfaces/nodes/Multilingual.h"
#include "smartfox/SFRoomManager.h"

namespace vorlisk {
namespace {

using qx::dialog::Dialog;

constexpr float VersusSeconds = 1.0f;
// Lets the callback in startMatch find and stop the timer that would hide the dialog.
constexpr int VersusTimerTag = 1;

/// An opponent who stays in the room and never gets ready can't hold the player for longer.
constexpr float PatienceSeconds = 15;
constexpr const char* PatienceKey = "__patience";

constexpr float PulseSeconds = 0.1f;
constexpr float PulseScale = 2.0f;

} // namespace

void PlayScreen::startMatch() {
    // Checked first, so that a match already given up neither opens the dialog nor reports its
    // level.
    if (abandoned_) {
        return;
    }
    if (!map_) {
        reportUnusableLevel();
        return;
    }
    VersusDialog* dialog = VersusDialog::openNode()
                               ->setMyName(me_.nickname)
                               ->setMyCharacter(*me_.character)
                               ->setOpponentName(opponent_.nickname)
                               ->setOpponentCharacter(*opponent_.character);
    // A tap may close the dialog before the timer does.
    dialog->addDialogWillHideCallback(
        [this](Dialog*) { actionNode_->stopActionByTag(VersusTimerTag); });
    // Tap and timer both end here, so the round has a single way to start, after the dialog has
    // gone.
    dialog->addDialogDidHideCallback([this](Dialog*) { startRound(); });
    dialog->show(Dialog::TopLevel);

    const auto hide = [dialog = engine::Handle(dialog)] { dialog->hide(); };
    actionNode_->runAction(qx::Sequence::create()->delay(VersusSeconds)->then(hide),
                           VersusTimerTag);
}

// The match is given up before the popup opens; going home is left to the popup's callback.
void PlayScreen::reportUnusableLevel() {
    abandonMatch();
    showPopup(translate("level_error"), [this] { returnHome(); });
}

void PlayScreen::startRound() {
    // Dialog callbacks lead here, and the match may have been abandoned while the dialog was open.
    if (abandoned_) {
        return;
    }
    awaitingResult_ = true;
    beginWaitingForOpponent();
    if (mode_ == GameMode::Bot) {
        opponentPlaying_ = true;
        // A bot has no client to report it ready, so this one does it, after reporting its own
        // player in beginWaitingForOpponent.
        rooms().setReady(opponent_.id, round_);
    } else {
        refreshOpponentStatus();
    }
}

void PlayScreen::nextRound() {
    // Raised before startRound, which shows the number and sends it with the ready report.
    ++round_;
    controller_->reset();
    reloadMap();
    if (!map_) {
        reportUnusableLevel();
        return;
    }
    resetRound();
    startRound();
    // Jumps to the player instead of gliding. lookAt reads the size of map_, so it relies on the
    // check above.
    lookAt(getMyPlayer()->getPosition(), false);
}

/// Wherever the round has got to: a client that was in the background may hear of the result of a
/// round that it has not begun to play.
void PlayScreen::stopRound() {
    awaitingResult_ = false;
    // endSimulation does not set state_ itself; beginWaitingForOpponent moves it on when the next
    // round starts.
    if (state_ == State::Simulating) {
        endSimulation();
        return;
    }
    // Either the wait or the countdown may be in progress, so both are taken down; hiding the one
    // that isn't shown does no harm. Going back to Idle matters, as beginWaitingForOpponent
    // asserts that no wait is already under way.
    hideWaitingForOpponent();
    hideCountdown();
    state_ = State::Idle;
}

void PlayScreen::refreshOpponentStatus() {
    opponentPlaying_ = rooms().getRoomHelper().isOpponentPlaying();
}

// The handshake

void PlayScreen::beginWaitingForOpponent() {
    ENGINE_ASSERT(!waitingForOpponent_);
    ENGINE_ASSERT(state_ != State::WaitingForOpponent);
    state_ = State::WaitingForOpponent;
    waitingForOpponent_ = true;
    waitingLabel_->setVisible(true);
    // Stays up through the countdown as well: hideCountdown takes it down, not
    // hideWaitingForOpponent.
    roundLabel_->setVisible(true);
    roundLabel_->setFormat({std::to_string(round_)});
    scheduleOnce(PatienceKey, PatienceSeconds, [this](float) { leaveButton_->setVisible(true); });
    // Sent once the state and the flag are set, because endWaitingForOpponent asserts that the
    // wait has begun.
    rooms().setReady(me_.id, round_);
}

void PlayScreen::endWaitingForOpponent() {
    ENGINE_ASSERT(state_ == State::WaitingForOpponent);
    hideWaitingForOpponent();
    beginWaitingForReady();
}

void PlayScreen::hideWaitingForOpponent() {
    waitingForOpponent_ = false;
    waitingLabel_->setVisible(false);
    leaveButton_->setVisible(false);
    // Otherwise the leave button could still appear during the countdown or the round.
    unschedule(PatienceKey);
}

// The countdown

void PlayScreen::beginWaitingForReady() {
    ENGINE_ASSERT(state_ != State::WaitingForReady);
    state_ = State::WaitingForReady;
    readyLabel_->setVisible(true);
    readyCountdownLabel_->setVisible(true);
    readyCountdownLabel_->setString(std::to_string(static_cast<int>(readyDuration_)));
    readyElapsed_ = 0;
    schedule(StepKey, engine::Scheduler::EveryFrame, [this](float dt) { waitForReady(dt); });
}

void PlayScreen::waitForReady(float dt) {
    using namespace engine::action;
    ENGINE_ASSERT(state_ == State::WaitingForReady);
    // The fraction is cut off: with 3 seconds to wait, the label starts at 3, turns to 2 as soon
    // as time passes, and shows 0 during the last second.
    const auto getDigit = [this] { return static_cast<int>(readyDuration_ - readyElapsed_); };
    // Taken before the time is added, so that the label changes and pulses once for a new digit,
    // not on every frame.
    const int previousDigit = getDigit();
    readyElapsed_ += dt;
    if (readyElapsed_ >= readyDuration_) {
        endWaitingForReady();
    } else if (getDigit() != previousDigit) {
        readyCountdownLabel_->setString(std::to_string(getDigit()));
        readyCountdownLabel_->runAction(
            sequence({scaleTo(PulseSeconds, PulseScale), scaleTo(PulseSeconds, 1)}));
    }
}

void PlayScreen::endWaitingForReady() {
    ENGINE_ASSERT(state_ == State::WaitingForReady);
    // Must come before beginSimulation: both phases schedule under StepKey, and in the reverse
    // order this would remove the tick of the new round.
    hideCountdown();
    beginSimulation();
}

void PlayScreen::hideCountdown() {
    readyLabel_->setVisible(false);
    readyCountdownLabel_->setVisible(false);
    roundLabel_->setVisible(false);
    unschedule(StepKey);
}

} // namespace vorlisk
