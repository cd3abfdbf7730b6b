#include "QXDialogTree.h"

#include "QXDialogComponent.h"
#include "QXNodeUtils.h"
#include "QXScopeGuard.h"
#include "engine/core/Assert.h"

#include <algorithm>

namespace qx::dialog {
namespace {

using engine::Node;

/// A node that carries the dialog component is only told, and keeps running.
void tellOrChangeAll(Node* root, Dialog* dialog, void (DialogComponent::*tell)(Dialog*),
                     void (Node::*change)()) {
    doRecursively(root, [&](Node* node) {
        if (auto* component =
                dynamic_cast<DialogComponent*>(node->getComponent(DialogComponent::DefaultName))) {
            (component->*tell)(dialog);
        } else {
            (node->*change)();
        }
    });
}

void pauseAllDialog(Node* root, Dialog* dialog) {
    tellOrChangeAll(root, dialog, &DialogComponent::pause, &Node::pause);
}

void resumeAllDialog(Node* root, Dialog* dialog) {
    tellOrChangeAll(root, dialog, &DialogComponent::resume, &Node::resume);
}

} // namespace

void DialogTree::pushDialog(Dialog* dialog, unsigned level) {
    if (!ENGINE_ASSERT(dialog)) {
        return;
    }
    if (ENGINE_ASSERT(dialog->getContainer())) {
        pushCommand({CommandType::Push, dialog, level});
        processCommandQueue();
    }
}

void DialogTree::popDialog(Dialog* dialog) {
    if (!ENGINE_ASSERT(dialog)) {
        return;
    }
    if (ENGINE_ASSERT(dialog->getContainer())) {
        pushCommand({CommandType::Pop, dialog, dialog->getDialogLevel()});
        processCommandQueue();
    }
}

Dialog* DialogTree::getDialog(unsigned level) const {
    if (stack_.empty()) {
        return nullptr;
    }
    if (level == Dialog::TopLevel) {
        return stack_.back().getDialog();
    }
    ENGINE_ASSERT(level >= 1 && level <= getLevel());
    return stack_.at(level - 1).getDialog();
}

Node* DialogTree::getRunningNode() const {
    return stack_.empty() ? scene_ : stack_.back().getContainer();
}

void DialogTree::lock(const Dialog* dialog) {
    ENGINE_ASSERT(!isLocked());
    lockHolder_ = dialog;
}

void DialogTree::unlock(const Dialog* dialog) {
    ENGINE_ASSERT(lockHolder_ == dialog);
    lockHolder_ = nullptr;
}

void DialogTree::update() {
    if (!sceneHasEntered_) {
        processCommandQueue();
    }
}

void DialogTree::reset() {
    lifeSign_ = std::make_shared<bool>();
    scene_ = nullptr;
    lockHolder_ = nullptr;
    queue_.clear();
    // A playing transition holds its dialog, and a dialog's callback may well hold the scene.
    // Either would keep itself alive for ever.
    for (const Guard& guard : std::exchange(stack_, {})) {
        guard.getDialog()->stopTransitions();
        guard.getDialog()->setActive(false);
        guard.getContainer()->removeFromParent();
    }
}

// The queue

bool DialogTree::isStacked(const Dialog* dialog) const {
    return std::ranges::find(stack_, dialog, &Guard::getDialog) != stack_.end();
}

bool DialogTree::isQueued(CommandType type, const Dialog* dialog) const {
    return std::ranges::any_of(queue_, [&](const Command& each) { return each.is(type, dialog); });
}

bool DialogTree::pushCommand(const Command& command) {
    if (!ENGINE_ASSERT(!isQueued(command.type, command.dialog))) {
        return false;
    }
    queue_.push_back(command);
    return true;
}

bool DialogTree::processCommandQueue() {
    if (isLocked() || !isSceneOnStage()) {
        return false;
    }
    // A scene wakes only after all its nodes have entered, and entering would undo their pause.
    if (!sceneHasEntered_ && !scene_->isAwake()) {
        return false;
    }
    sceneHasEntered_ = true;
    dropHopelessCommands();
    // Copied first: the callbacks of the change that starts may queue more.
    for (const Command& command : std::vector(queue_)) {
        if (processCommand(command)) {
            std::erase_if(
                queue_, [&](const Command& each) { return each.is(command.type, command.dialog); });
            return true;
        }
    }
    return false;
}

/// Drops the hiding of a dialog that has gone already, and the showing of one that is there to
/// stay. Left in the queue, either would hold its dialog and strike at some later, wrong time.
void DialogTree::dropHopelessCommands() {
    const auto waiting = std::exchange(queue_, {});
    for (const Command& command : waiting) {
        // The queue now holds only what comes before this command.
        const Dialog* dialog = command.dialog;
        const bool canHappen =
            command.type == CommandType::Push
                ? ENGINE_ASSERT(!isStacked(dialog) || isQueued(CommandType::Pop, dialog))
                : isStacked(dialog) || isQueued(CommandType::Push, dialog);
        if (canHappen) {
            queue_.push_back(command);
        }
    }
}

bool DialogTree::processCommand(const Command& command) {
    switch (command.type) {
    case CommandType::Push:
        return processPushCommand(command.dialog, command.level);
    case CommandType::Pop:
        return processPopCommand(command.dialog, command.level);
    }
    return ENGINE_ASSERT(false);
}

bool DialogTree::processPushCommand(Dialog* dialog, unsigned level) {
    if ((level != Dialog::TopLevel && level != getLevel() + 1) || isStacked(dialog)) {
        return false;
    }
    pushDialogImmediately(dialog);
    return true;
}

bool DialogTree::processPopCommand(Dialog* dialog, unsigned level) {
    if ((level != Dialog::TopLevel && level != getLevel()) ||
        !ENGINE_ASSERT(dialog == getTopDialog())) {
        return false;
    }
    popDialogImmediately(dialog);
    return true;
}

// The changes

void DialogTree::pushDialogImmediately(Dialog* dialog) {
    lock(dialog);
    dialog->onDialogWillShow();

    Node* covered = getRunningNode();
    pauseAllDialog(covered, dialog);
    stack_.emplace_back(dialog);
    dialog->level_ = getLevel();
    covered->addChild(dialog->getContainer(), Dialog::ContainerLocalZOrder);

    playThenUnlock(dialog, dialog->showingTransitions_, [dialog] {
        dialog->onDialogDidShow();
        // Before the unlocking, which may start to hide this very dialog.
        dialog->setActive(true);
    });
}

void DialogTree::popDialogImmediately(Dialog* dialog) {
    ENGINE_ASSERT(dialog == getTopDialog());
    dialog->setActive(false);
    lock(dialog);
    dialog->onDialogWillHide();
    playThenUnlock(dialog, dialog->hidingTransitions_, [this] { removeTopDialog(); });
}

void DialogTree::removeTopDialog() {
    const Guard top = stack_.back();
    const Node* uncovered = top.getContainer()->getParent();
    top.getContainer()->removeFromParent();
    stack_.pop_back();

    ENGINE_ASSERT(getRunningNode() == uncovered);
    resumeAllDialog(getRunningNode(), top.getDialog());
    top.getDialog()->onDialogDidHide();
}

void DialogTree::playThenUnlock(Dialog* dialog, const Dialog::Transitions& transitions,
                                std::function<void()> lastStep) {
    // The guard also unlocks when the transitions are dropped unfinished, and the tree may be gone
    // by then.
    const auto release =
        std::make_shared<ScopeGuard>([this, dialog, lifeSign = std::weak_ptr(lifeSign_)] {
            if (!lifeSign.expired()) {
                unlock(dialog);
                processCommandQueue();
            }
        });
    dialog->playTransitions(transitions, [dialog, release, lastStep = std::move(lastStep)] {
        const engine::Handle<Dialog> kept = dialog;
        lastStep();
        release->invoke();
    });
}

} // namespace qx::dialog
