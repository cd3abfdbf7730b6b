#pragma once

#include "engine/ui/Text.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

/// A question with OK and Cancel buttons.
class QuestionDialog : public BaseDialog {
public:
    static QuestionDialog* create() { return qx::createInstance<QuestionDialog>(); }
    static QuestionDialog* openNode() { return qx::openLayout<QuestionDialog>("question_dialog"); }

    QuestionDialog* setContent(const std::string& text);
    /// Runs once the dialog has gone. Only the OK button answers true.
    QuestionDialog* setResultCallback(std::function<void(bool accepted)> callback);

    bool init() override;

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onOkButtonPressed() { answer(true); }
    void onCancelButtonPressed() { answer(false); }
    void answer(bool accepted);

    engine::Text* contentLabel_ = nullptr;
    bool result_ = false;
    std::function<void(bool)> resultCallback_;
};

} // namespace vorlisk
