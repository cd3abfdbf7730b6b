/*
 * Shows a message and reports back once the dialog has hidden. The hide callback is registered in
 * init, before a result callback can be set, so it looks at the member only when it runs; a
 * callback set later is still found.
 */
#include "interfaces/dialogs/PopupDialog.h"

namespace vorlisk {

bool PopupDialog::init() {
    const auto report = [this](Dialog*) {
        if (resultCallback_) {
            resultCallback_();
        }
    };
    addDialogDidHideCallback(report, 0);
    return BaseDialog::init();
}

PopupDialog* PopupDialog::setContent(const std::string& text) {
    // If the layout did not bind the label, the text is dropped.
    if (contentLabel_) {
        contentLabel_->setString(text);
    }
    return this;
}

PopupDialog* PopupDialog::setResultCallback(std::function<void()> callback) {
    resultCallback_ = std::move(callback);
    return this;
}

bool PopupDialog::bindMember(const MemberBinding& binding) {
    return binding.to("contentLabel", contentLabel_);
}

bool PopupDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onOkButtonPressed", &PopupDialog::onOkButtonPressed);
}

void showPopup(const std::string& text, std::function<void()> resultCallback) {
    PopupDialog::openNode()
        ->setContent(text)
        ->setResultCallback(std::move(resultCallback))
        ->show(PopupDialog::TopLevel);
}

} // namespace vorlisk
