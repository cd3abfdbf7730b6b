/*
 * Tells a node's owner, through two optional callbacks, when a dialog covers or uncovers the node.
 * The dialog stack calls pause and resume here in place of pausing and resuming the node itself.
 */
#include "QXDialogComponent.h"

namespace qx::dialog {

DialogComponent* DialogComponent::create() {
    return engine::makeInitialized<DialogComponent>();
}

bool DialogComponent::init() {
    if (!Component::init()) {
        return false;
    }
    // The dialog stack looks the component up by this name, and under another one the node would
    // be paused like its neighbours.
    setName(DefaultName);
    return true;
}

DialogComponent* DialogComponent::setPauseCallback(Callback callback) {
    pauseCallback_ = std::move(callback);
    return this;
}

DialogComponent* DialogComponent::setResumeCallback(Callback callback) {
    resumeCallback_ = std::move(callback);
    return this;
}

void DialogComponent::pause(Dialog* dialog) {
    if (pauseCallback_) {
        pauseCallback_(dialog);
    }
}

void DialogComponent::resume(Dialog* dialog) {
    if (resumeCallback_) {
        resumeCallback_(dialog);
    }
}

} // namespace qx::dialog
