#pragma once

#include "QXCreateInstance.h"
#include "QXDialog.h"
#include "QXLayoutBound.h"

namespace vorlisk {

/// The base of every dialog of the game: built from a layout, centred, with the screen dimmed
/// behind it.
class BaseDialog : public qx::dialog::Dialog, public qx::LayoutBound {
public:
    bool init() override;

    void onDialogWillShow() override;
    void onDialogWillHide() override;

protected:
    /// What a close or OK button does: it clicks, and hides the dialog if that is active.
    void clickAndClose();
};

} // namespace vorlisk
