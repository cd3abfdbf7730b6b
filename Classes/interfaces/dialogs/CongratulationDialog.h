/*
 * Declares a dialog that announces a prize of gold or a character. Open it with openNode(), which
 * loads the layout, and then call one of the setups; they return the dialog, so that calls can be
 * chained.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

class Character;

/// Shows what a chest gave, in front of a turning halo.
class CongratulationDialog : public BaseDialog {
public:
    static CongratulationDialog* create() { return qx::createInstance<CongratulationDialog>(); }
    static CongratulationDialog* openNode() {
        return qx::openLayout<CongratulationDialog>("congratulation_dialog");
    }

    void onEnter() override;

    CongratulationDialog* setupChest(int gold);
    CongratulationDialog* setupCharacter(const Character& character);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;
    void onOkButtonPressed() { clickAndClose(); }
    CongratulationDialog* setup(engine::Node* item, const std::string& text);

    // These stay null until bindMember() has matched them with the layout's names, and the setups
    // use them unchecked.
    engine::Sprite* haloSprite_ = nullptr;
    engine::Text* titleLabel_ = nullptr;
    engine::Text* contentLabel_ = nullptr;
    engine::Widget* itemLayer_ = nullptr;
};

} // namespace vorlisk
