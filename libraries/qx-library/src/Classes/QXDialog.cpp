/*
 * Builds a dialog, collects its callbacks and transitions, and passes its showing and hiding on to
 * DialogManager. The scene's dialog stack decides when each change starts, and then calls back
 * into the dialog to run the callbacks and play the transitions.
 */
#include "QXDialog.h"

#include "QXCompare.h"
#include "QXDialogManager.h"
#include "QXGrowableActions.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace qx::dialog {

bool Dialog::init() {
    if (!Widget::init()) {
        return false;
    }
    transitionNode_ = Node::create();
    transitionNode_->setVisible(false);
    addProtectedChild(transitionNode_);
    setActive(false);
    // The dialog's hit test is inverted, so a click that lands on the dialog itself is one outside
    // its box.
    setClickListener([this](engine::Object*) { onClickedOutside(); });
    return true;
}

void Dialog::show(unsigned level) {
    show(engine::stage().getRunningScene(), level);
}

void Dialog::show(engine::Scene* scene, unsigned level) {
    // Must come before the push, since the stack refuses a dialog that has no container.
    ensureContainer();
    // Hiding reads this level, so a hide that is queued before the showing has started carries the
    // requested level.
    level_ = level;
    DialogManager::getInstance()->pushDialog(scene, this, level);
}

void Dialog::hide() {
    DialogManager::getInstance()->popDialog(this);
}

void Dialog::ensureContainer() {
    if (!getContainer()) {
        Node* container = Node::create();
        container->setContentSize(engine::stage().getWindowSize());
        container->addChild(this, 0);
    }
}

void Dialog::onClickedOutside() {
    // The dialog is inactive while it shows or hides, so taps during a transition do nothing.
    if (isActive()) {
        hide();
    }
}

Dialog* Dialog::addDialogWillShowCallback(Callback callback, int priority) {
    willShowCallbacks_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addDialogDidShowCallback(Callback callback, int priority) {
    didShowCallbacks_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addDialogWillHideCallback(Callback callback, int priority) {
    willHideCallbacks_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addDialogDidHideCallback(Callback callback, int priority) {
    didHideCallbacks_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addShowingTransition(engine::TimedAction* action) {
    showingTransitions_.emplace_back(action);
    return this;
}

Dialog* Dialog::addHidingTransition(engine::TimedAction* action) {
    hidingTransitions_.emplace_back(action);
    return this;
}

void Dialog::invokeCallbacks(Callbacks& callbacks) {
    // Stable, so equal priorities keep the order of adding: A with 1, then B and C with 0, run as
    // B, C, A.
    std::ranges::stable_sort(callbacks, Compare2nd<>());
    // Keeps the dialog alive until the loop ends, even if a callback gives up the last other
    // reference.
    const engine::Handle<Dialog> self = this;
    // Copied first: a callback may add another.
    for (const auto& [callback, priority] : Callbacks(callbacks)) {
        callback(this);
    }
}

void Dialog::playTransitions(const Transitions& transitions, std::function<void()> onFinished) {
    Sequence* sequence = Sequence::create();
    for (const auto& transition : transitions) {
        // The sequence runs on transitionNode_, so each transition has to be pointed back at the
        // dialog.
        sequence->then(engine::action::targeted(this, transition));
    }
    // With no transitions, the sequence consists of this step alone, so onFinished still gets its
    // turn.
    sequence->then(std::move(onFinished));
    // Ends an earlier sequence that is still playing. After runAction, this would stop the new one
    // as well.
    stopTransitions();
    transitionNode_->runAction(sequence);
}

} // namespace qx::dialog
