#pragma once

#include "QXDialog.h"

namespace qx::dialog {

/// Keeps a dialog and its container alive.
class Guard {
public:
    explicit Guard(Dialog* dialog) : dialog_(dialog), container_(dialog->getContainer()) {}

    Dialog* getDialog() const { return dialog_; }
    engine::Node* getContainer() const { return container_; }

private:
    engine::Handle<Dialog> dialog_;
    engine::Handle<engine::Node> container_;
};

enum class CommandType { Push = 0, Pop = 1 };

/// A change to a dialog stack that waits for its turn.
struct Command {
    Command(CommandType type, Dialog* dialog, unsigned level)
        : type(type), dialog(dialog), level(level), guard(dialog) {}

    bool is(CommandType otherType, const Dialog* otherDialog) const {
        return type == otherType && dialog == otherDialog;
    }

    CommandType type;
    Dialog* dialog;
    unsigned level;
    Guard guard;
};

} // namespace qx::dialog
