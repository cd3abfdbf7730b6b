#pragma once

#include "engine/render/Sprite.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

/// A spinner that covers the screen while a request is on its way. Only its owner closes it.
class WaitingDialog : public BaseDialog {
public:
    static WaitingDialog* create() { return qx::createInstance<WaitingDialog>(); }
    static WaitingDialog* openNode() { return qx::openLayout<WaitingDialog>("waiting_dialog"); }

private:
    bool bindMember(const MemberBinding& binding) override;
    void onNodeLoaded() override;
    void onClickedOutside() override {}

    engine::Sprite* waitingSprite_ = nullptr;
};

} // namespace vorlisk
