#pragma once

#include "QXDialogTree.h"

#include <map>

namespace qx::dialog {

/// Keeps a dialog stack for each scene that has had a dialog. Where no scene is named, the running
/// one is meant.
class DialogManager {
public:
    static DialogManager* getInstance();

    DialogManager();
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;
    ~DialogManager();

    DialogTree* getTree(engine::Scene* scene);
    DialogTree* getCurrentTree();

    void pushDialog(Dialog* dialog, unsigned level = Dialog::TopLevel);
    void pushDialog(engine::Scene* scene, Dialog* dialog, unsigned level);
    void popDialog(Dialog* dialog) { getCurrentTree()->popDialog(dialog); }
    void popDialog() { getCurrentTree()->popDialog(); }

    Dialog* getDialog(unsigned level) { return getCurrentTree()->getDialog(level); }
    Dialog* getTopDialog() { return getCurrentTree()->getTopDialog(); }
    unsigned getTopDialogLevel() { return getCurrentTree()->getLevel(); }

    /// Runs on every frame. Lets go of the scenes that are over, and of their dialogs.
    void updateTree();

private:
    std::map<engine::Handle<engine::Scene>, DialogTree, std::less<engine::Scene*>> trees_;
};

} // namespace qx::dialog
