#pragma once

#include "engine/ui/Text.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

/// A message with an OK button.
class PopupDialog : public BaseDialog {
public:
    static PopupDialog* create() { return qx::createInstance<PopupDialog>(); }
    static PopupDialog* openNode() { return qx::openLayout<PopupDialog>("popup_dialog"); }

    bool init() override;

    PopupDialog* setContent(const std::string& text);
    /// Runs once the dialog has gone, however it was closed.
    PopupDialog* setResultCallback(std::function<void()> callback);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onOkButtonPressed() { clickAndClose(); }

    engine::Text* contentLabel_ = nullptr;
    std::function<void()> resultCallback_;
};

/// Shows a popup on top of the running scene.
void showPopup(const std::string& text, std::function<void()> resultCallback = nullptr);

} // namespace vorlisk
