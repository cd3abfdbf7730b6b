#pragma once

#include "engine/ui/Text.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

/// Tells what a chest that can't be opened yet holds, and when or how it opens.
class ChestUnavailableDialog : public BaseDialog {
public:
    static ChestUnavailableDialog* create() { return qx::createInstance<ChestUnavailableDialog>(); }
    static ChestUnavailableDialog* openNode() {
        return qx::openLayout<ChestUnavailableDialog>("chest_unavailable_dialog");
    }

    ChestUnavailableDialog* setTitle(const std::string& text);
    ChestUnavailableDialog* setMoneyRange(int min, int max);
    /// An empty text hides the characters' row, and the gold's row takes its place.
    ChestUnavailableDialog* setCharacterText(const std::string& text);
    ChestUnavailableDialog* setInfoText(const std::string& text);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;
    void onOkButtonPressed() { clickAndClose(); }

    engine::Label* titleLabel_ = nullptr;
    engine::Label* moneyLabel_ = nullptr;
    engine::Label* characterLabel_ = nullptr;
    engine::Text* infoLabel_ = nullptr;
    engine::Widget* moneyLayer_ = nullptr;
    engine::Widget* characterLayer_ = nullptr;
};

} // namespace vorlisk
