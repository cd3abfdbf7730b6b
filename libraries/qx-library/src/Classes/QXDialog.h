#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

namespace qx::dialog {

/// A modal box. It is never added to a scene by hand: `show` and `hide` queue it on the scene's
/// dialog stack, which pauses everything beneath it. A tap outside its box closes it.
///
/// A dialog that its scene leaves behind goes with the scene, and calls none of its callbacks.
class Dialog : public engine::Widget {
public:
    using Callback = std::function<void(Dialog* dialog)>;

    /// To `show`: on top of whatever is there. To a look-up: the top dialog.
    static constexpr unsigned TopLevel = 123456;
    static constexpr int ContainerLocalZOrder = 123456;

    bool init() override;
    std::string getDescription() const override { return "qx::Dialog"; }

    /// On the running scene.
    void show(unsigned level);
    /// A scene that is not on stage yet shows the dialog when it gets there.
    void show(engine::Scene* scene, unsigned level);
    /// Takes effect once the dialogs above this one have closed.
    void hide();

    /// The node that holds the dialog, and with it what belongs behind the box.
    virtual engine::Node* getContainer() { return getParent(); }
    virtual const engine::Node* getContainer() const { return getParent(); }
    /// Gives a dialog without a parent a window-sized one.
    void ensureContainer();

    /// The place on the stack, from 1 at the bottom; until then, the level that was asked for.
    unsigned getDialogLevel() const { return level_; }
    /// True from the end of the showing until the start of the hiding.
    bool isActive() const { return active_; }
    virtual void setActive(bool active) { active_ = active; }

    /// Callbacks run by ascending priority, each time that the dialog shows or hides.
    Dialog* addDialogWillShowCallback(Callback callback, int priority = 0);
    Dialog* addDialogDidShowCallback(Callback callback, int priority = 0);
    Dialog* addDialogWillHideCallback(Callback callback, int priority = 0);
    Dialog* addDialogDidHideCallback(Callback callback, int priority = 0);

    /// Transitions play on the dialog one after another, in the order of adding.
    Dialog* addShowingTransition(engine::TimedAction* action);
    Dialog* addHidingTransition(engine::TimedAction* action);

    /// The dialog itself takes the touches outside its box. Those inside are for its children.
    bool hitTest(engine::Vec2 worldPoint) const override { return !Widget::hitTest(worldPoint); }

protected:
    virtual void onClickedOutside();

    /// Each runs the callbacks of its name. An override calls its base first.
    virtual void onDialogWillShow() { invokeCallbacks(willShowCallbacks_); }
    virtual void onDialogDidShow() { invokeCallbacks(didShowCallbacks_); }
    virtual void onDialogWillHide() { invokeCallbacks(willHideCallbacks_); }
    virtual void onDialogDidHide() { invokeCallbacks(didHideCallbacks_); }

private:
    friend class DialogTree;

    using Callbacks = std::vector<std::pair<Callback, int>>;
    using Transitions = std::vector<engine::Handle<engine::TimedAction>>;

    void invokeCallbacks(Callbacks& callbacks);
    void playTransitions(const Transitions& transitions, std::function<void()> onFinished);
    void stopTransitions() { transitionNode_->stopAllActions(); }

    unsigned level_ = 0;
    bool active_ = false;
    /// A protected child, which no dialog above can pause.
    engine::Node* transitionNode_ = nullptr;
    Transitions showingTransitions_;
    Transitions hidingTransitions_;
    Callbacks willShowCallbacks_;
    Callbacks didShowCallbacks_;
    Callbacks willHideCallbacks_;
    Callbacks didHideCallbacks_;
};

} // namespace qx::dialog
