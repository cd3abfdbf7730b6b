#pragma once

#include "QXDialogCommand.h"

#include <memory>

namespace qx::dialog {

/// The dialog stack of one scene. One dialog shows or hides at a time, and other changes queue up
/// behind it. Nothing starts while the scene is off stage.
class DialogTree {
public:
    /// The scene must outlive the tree.
    explicit DialogTree(engine::Scene* scene) : scene_(scene) {}
    DialogTree(const DialogTree&) = delete;
    DialogTree& operator=(const DialogTree&) = delete;
    ~DialogTree() { reset(); }

    void pushDialog(Dialog* dialog, unsigned level = Dialog::TopLevel);
    void popDialog(Dialog* dialog);
    void popDialog() { popDialog(getTopDialog()); }

    /// Null when the stack is empty. A level that it does not have throws std::out_of_range.
    Dialog* getDialog(unsigned level) const;
    Dialog* getTopDialog() const { return getDialog(Dialog::TopLevel); }
    /// How many dialogs are stacked.
    unsigned getLevel() const { return static_cast<unsigned>(stack_.size()); }
    /// What the next dialog will cover: the top dialog's container, or else the scene.
    engine::Node* getRunningNode() const;

    /// Whether a dialog is showing or hiding.
    bool isLocked() const { return lockHolder_ != nullptr; }
    void lock(const Dialog* dialog);
    void unlock(const Dialog* dialog);

    /// False when the same change is queued already.
    bool pushCommand(const Command& command);
    /// Starts the oldest change that the stack allows, and says whether there was one.
    bool processCommandQueue();

    /// Called on every frame. Starts what has been waiting for the scene to enter.
    void update();
    /// Whether the scene has been on stage, and has left it.
    bool isLeftBehind() const { return sceneHasEntered_ && !isSceneOnStage(); }
    /// Lets go of the scene and of every dialog, without calling any callback.
    void reset();

private:
    bool isSceneOnStage() const { return scene_ && scene_->isOnStage(); }
    bool isStacked(const Dialog* dialog) const;
    bool isQueued(CommandType type, const Dialog* dialog) const;
    void dropHopelessCommands();

    bool processCommand(const Command& command);
    bool processPushCommand(Dialog* dialog, unsigned level);
    bool processPopCommand(Dialog* dialog, unsigned level);
    void pushDialogImmediately(Dialog* dialog);
    void popDialogImmediately(Dialog* dialog);
    void removeTopDialog();
    void playThenUnlock(Dialog* dialog, const Dialog::Transitions& transitions,
                        std::function<void()> lastStep);

    engine::Scene* scene_;
    bool sceneHasEntered_ = false;
    const Dialog* lockHolder_ = nullptr;
    std::vector<Command> queue_;
    /// Bottom first.
    std::vector<Guard> stack_;
    /// Actions can outlive the tree, and watch this to know.
    std::shared_ptr<void> lifeSign_ = std::make_shared<bool>();
};

} // namespace qx::dialog
