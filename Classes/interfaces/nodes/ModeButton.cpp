/*
 * Hands a press on to the callback that its owner sets; without one, a press does nothing.
 */
#include "interfaces/nodes/ModeButton.h"

namespace vorlisk {

ModeButton* ModeButton::setResultCallback(std::function<void()> callback) {
    resultCallback_ = std::move(callback);
    return this;
}

bool ModeButton::bindHandler(const HandlerBinding& binding) {
    return binding.to("onPressed", &ModeButton::onPressed);
}

void ModeButton::onPressed() {
    if (resultCallback_) {
        resultCallback_();
    }
}

} // namespace vorlisk
