#include "app/SaveFailureNotice.h"

#include "common/Texts.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/SaveFile.h"
#include "engine/scene/Stage.h"

namespace vorlisk {

SaveFailureNotice::SaveFailureNotice()
    : listener_(qx::make_unique_listener(engine::make<engine::CustomListener>(
          engine::SaveFailedEvent, [this](engine::CustomEvent& event) {
              tell(*event.getPayload<engine::SaveFailure>());
          }))) {
    engine::events().addListenerWithPriority(listener_.get(), 1);
}

void SaveFailureNotice::tell(const engine::SaveFailure& failure) {
    // The last saves, at the exit, come after the scenes have left: the log is all that is left.
    if (!engine::stage().getRunningScene() || (shown_ && qx::isActuallyVisible(shown_))) {
        return;
    }
    shown_ = PopupDialog::openNode();
    shown_->setContent(translate("save_failed", {failure.folder, failure.reason}))
        ->show(PopupDialog::TopLevel);
}

} // namespace vorlisk
