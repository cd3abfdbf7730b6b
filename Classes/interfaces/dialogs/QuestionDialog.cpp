/*
 * Asks a yes-or-no question and hands over the answer once the dialog has hidden. A button stores
 * the answer in result_ and starts the close, and the hide callback registered in init reads it
 * afterwards.
 */
#include "interfaces/dialogs/QuestionDialog.h"

namespace vorlisk {

bool QuestionDialog::init() {
    const auto report = [this](Dialog*) {
        if (resultCallback_) {
            resultCallback_(result_);
        }
    };
    addDialogDidHideCallback(report, 0);
    return BaseDialog::init();
}

QuestionDialog* QuestionDialog::setContent(const std::string& text) {
    if (contentLabel_) {
        contentLabel_->setString(text);
    }
    return this;
}

QuestionDialog* QuestionDialog::setResultCallback(std::function<void(bool)> callback) {
    resultCallback_ = std::move(callback);
    return this;
}

bool QuestionDialog::bindMember(const MemberBinding& binding) {
    return binding.to("contentLabel", contentLabel_);
}

bool QuestionDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onOkButtonPressed", &QuestionDialog::onOkButtonPressed) ||
           binding.to("onCancelButtonPressed", &QuestionDialog::onCancelButtonPressed);
}

void QuestionDialog::answer(bool accepted) {
    // A press while the dialog is inactive leaves the stored answer alone: Cancel after OK then
    // still reports true.
    if (isActive()) {
        result_ = accepted;
    }
    clickAndClose();
}

} // namespace vorlisk
