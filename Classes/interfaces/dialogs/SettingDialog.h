/*
 * Declares a settings dialog whose buttons double as its display: the update methods only repaint,
 * and the press handlers change the values.
 */
#pragma once

#include "engine/ui/Button.h"
#include "interfaces/dialogs/BaseDialog.h"

namespace vorlisk {

/// Switches sound, music and language. Each button's picture shows the present value.
class SettingDialog : public BaseDialog {
public:
    static SettingDialog* create() { return qx::createInstance<SettingDialog>(); }
    static SettingDialog* openNode() { return qx::openLayout<SettingDialog>("setting_dialog"); }

    // Repaints the pictures each time the dialog enters, not just once after loading.
    void onEnter() override;

    void updateSoundButton(bool on);
    void updateMusicButton(bool on);
    void updateLanguageButton();
    // Looks up the login state itself; the overload below paints the state it is given.
    void updateFacebookButton();
    void updateFacebookButton(bool loggedIn);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;
    // The empty body replaces the base's reaction, so a click beside the dialog does not close it.
    void onClickedOutside() override {}

    void onCloseButtonPressed() { clickAndClose(); }
    void onSoundButtonPressed();
    void onMusicButtonPressed();
    void onLanguageButtonPressed();
    void onFacebookButtonPressed();
    void onTutorialButtonPressed();
    void onFanpageButtonPressed();

    engine::Button* soundButton_ = nullptr;
    engine::Button* musicButton_ = nullptr;
    engine::Button* facebookButton_ = nullptr;
    engine::Button* languageButton_ = nullptr;
    engine::Button* tutorialButton_ = nullptr;
    engine::Button* fanpageButton_ = nullptr;
};

} // namespace vorlisk
