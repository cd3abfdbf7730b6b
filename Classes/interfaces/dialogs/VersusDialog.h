#pragma once

#include "interfaces/dialogs/DuelDialog.h"

namespace vorlisk {

/// Introduces the two players at the start of a match.
class VersusDialog : public DuelDialog<VersusDialog> {
public:
    static VersusDialog* create() { return qx::createInstance<VersusDialog>(); }
    static VersusDialog* openNode() { return qx::openLayout<VersusDialog>("versus_dialog"); }

    void onDialogWillShow() override;

private:
    bool bindMember(const MemberBinding& binding) override;

    engine::Sprite* versusSprite_ = nullptr;
};

} // namespace vorlisk
