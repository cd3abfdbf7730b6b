#include "QXDialogManager.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Stage.h"

namespace qx::dialog {
namespace {

constexpr const char* UpdateKey = "___update";

bool isOver(const engine::Scene* scene, const DialogTree& tree) {
    // The count alone would never fall when a dialog's callback holds the scene. During a fade,
    // the dialogs are still a part of the outgoing picture.
    return !scene || scene->getReferenceCount() == 1 ||
           (tree.isLeftBehind() && !engine::stage().isFading());
}

} // namespace

DialogManager* DialogManager::getInstance() {
    // Never destroyed: a screen that it still held would outlive the services that it uses.
    return &engine::immortal<DialogManager>();
}

DialogManager::DialogManager() {
    engine::scheduler().schedule(this, UpdateKey, engine::Scheduler::EveryFrame,
                                 [this](float) { updateTree(); });
}

DialogManager::~DialogManager() {
    engine::scheduler().unschedule(this, UpdateKey);
}

DialogTree* DialogManager::getTree(engine::Scene* scene) {
    return &trees_.try_emplace(scene, scene).first->second;
}

DialogTree* DialogManager::getCurrentTree() {
    return getTree(engine::stage().getRunningScene());
}

void DialogManager::pushDialog(Dialog* dialog, unsigned level) {
    getCurrentTree()->pushDialog(dialog, level);
}

void DialogManager::pushDialog(engine::Scene* scene, Dialog* dialog, unsigned level) {
    getTree(scene)->pushDialog(dialog, level);
}

void DialogManager::updateTree() {
    for (auto entry = trees_.begin(); entry != trees_.end();) {
        if (isOver(entry->first, entry->second)) {
            // Taken out before it dies, since a dying node may come back to the manager.
            trees_.extract(entry++);
        } else {
            entry->second.update();
            ++entry;
        }
    }
}

} // namespace qx::dialog
