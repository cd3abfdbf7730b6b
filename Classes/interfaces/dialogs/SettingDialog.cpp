/*
 * Lets the player switch sound, music and language, and shows each choice in the picture of its
 * button. A press stores the new value and then repaints that one button, while onEnter repaints
 * all four from the present values, so changes made elsewhere show when the dialog enters again.
 * The Facebook picture also follows SocialChangeEvent. The dialog keeps no copy of these values,
 * so there is none to fall out of step.
 */
#include "interfaces/dialogs/SettingDialog.h"

#include "QXLanguageSwitcher.h"
#include "Settings.h"
#include "common/Preferences.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Url.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "services/SocialManager.h"
#include "services/Tracking.h"

namespace vorlisk {
namespace {

// Any language other than English counts as Vietnamese here, both for the picture and for the next
// switch.
bool isEnglish() {
    return qx::LanguageSwitcher::getInstance()->getCurrentLanguage() == qx::Language::English;
}

void setPicture(engine::Button* button, const std::string& frameName) {
    // Only the normal state gets the new picture; the other states keep what they had.
    button->loadTexture(engine::Button::State::Normal, frameName, engine::TextureKind::SheetFrame);
}

} // namespace

bool SettingDialog::bindMember(const MemberBinding& binding) {
    return binding.to("soundButton", soundButton_) || binding.to("musicButton", musicButton_) ||
           binding.to("facebookButton", facebookButton_) ||
           binding.to("languageButton", languageButton_) ||
           binding.to("tutorialButton", tutorialButton_) ||
           binding.to("fanpageButton", fanpageButton_);
}

bool SettingDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onCloseButtonPressed", &SettingDialog::onCloseButtonPressed) ||
           binding.to("onSoundButtonPressed", &SettingDialog::onSoundButtonPressed) ||
           binding.to("onMusicButtonPressed", &SettingDialog::onMusicButtonPressed) ||
           binding.to("onLanguageButtonPressed", &SettingDialog::onLanguageButtonPressed) ||
           binding.to("onFacebookButtonPressed", &SettingDialog::onFacebookButtonPressed) ||
           binding.to("onTutorialButtonPressed", &SettingDialog::onTutorialButtonPressed) ||
           binding.to("onFanpageButtonPressed", &SettingDialog::onFanpageButtonPressed);
}

void SettingDialog::onNodeLoaded() {
    // The callback uses this, so it must not outlive the dialog; passing the dialog along with the
    // listener ties the two together.
    const auto update = [this](engine::CustomEvent&) { updateFacebookButton(); };
    engine::events().addListener(engine::make<engine::CustomListener>(SocialChangeEvent, update),
                                 this);
}

void SettingDialog::onEnter() {
    BaseDialog::onEnter();
    trackScreen("Setting");
    updateSoundButton(qx::get<SoundDataInfo>());
    updateMusicButton(qx::get<MusicDataInfo>());
    updateLanguageButton();
    updateFacebookButton();
}

void SettingDialog::updateSoundButton(bool on) {
    setPicture(soundButton_, on ? "ssound_button.png" : "ssound_button_disable.png");
}

void SettingDialog::updateMusicButton(bool on) {
    setPicture(musicButton_, on ? "smusic_button.png" : "smusic_button_disable.png");
}

void SettingDialog::updateLanguageButton() {
    setPicture(languageButton_, isEnglish() ? "sEnglish.png" : "sVietnamese.png");
}

void SettingDialog::updateFacebookButton() {
    // A missing controller counts as logged out, and the && keeps isLoggedIn from being called on
    // null.
    SocialController* facebook = SocialManager::getInstance()->getController(SocialType::Facebook);
    updateFacebookButton(facebook && facebook->isLoggedIn());
}

void SettingDialog::updateFacebookButton(bool loggedIn) {
    setPicture(facebookButton_, loggedIn ? "sfacebook_active.png" : "sfacebook_unactive.png");
}

void SettingDialog::onSoundButtonPressed() {
    const bool on = !qx::get<SoundDataInfo>();
    qx::set<SoundDataInfo>(on);
    updateSoundButton(on);
    // The click comes after the switch and only when sound was turned on, so turning it on is
    // confirmed aloud and turning it off stays silent.
    if (on) {
        playSound(sound::Button);
    }
}

void SettingDialog::onMusicButtonPressed() {
    playSound(sound::Button);
    const bool on = !qx::get<MusicDataInfo>();
    qx::set<MusicDataInfo>(on);
    updateMusicButton(on);
    // The flag is stored before the music starts or stops, so code that reads it on the way sees
    // the new value.
    if (on) {
        Singleton<SoundManager>::get().playMusic(MenuMusic);
    } else {
        Singleton<SoundManager>::get().stopMusic();
    }
}

void SettingDialog::onLanguageButtonPressed() {
    playSound(sound::Button);
    // Worked out once, before the switch, because isEnglish() changes its answer afterwards. From
    // English this is false, so Vietnamese is chosen and tracked.
    const bool toEnglish = !isEnglish();
    qx::LanguageSwitcher::getInstance()->changeLanguage(toEnglish ? qx::Language::English
                                                                  : qx::Language::Vietnamese);
    trackEvent("Setting", "Change Language", toEnglish ? "English" : "Vietnamese");
    // Has to follow the switch, since it asks the switcher for the present language.
    updateLanguageButton();
}

void SettingDialog::onFacebookButtonPressed() {
    playSound(sound::Button);
    showPopup(translate("coming_soon"));
}

void SettingDialog::onTutorialButtonPressed() {
    playSound(sound::Button);
    showPopup(translate("coming_soon"));
}

void SettingDialog::onFanpageButtonPressed() {
    playSound(sound::Button);
    engine::openUrl(settings::FanPageUrl);
}

} // namespace vorlisk
