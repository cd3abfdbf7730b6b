#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace qx::dialog {

class Dialog;

/// Keeps the node that carries it running under dialogs, and tells it when one covers or uncovers
/// it. The node's children are paused all the same.
class DialogComponent : public engine::Component {
public:
    using Callback = std::function<void(Dialog* dialog)>;

    static constexpr const char* DefaultName = "___qx_library_dialog_component_";

    static DialogComponent* create();
    bool init() override;

    DialogComponent* setPauseCallback(Callback callback);
    DialogComponent* setResumeCallback(Callback callback);

    void pause(Dialog* dialog);
    void resume(Dialog* dialog);

private:
    Callback resumeCallback_;
    Callback pauseCallback_;
};

} // namespace qx::dialog
