#pragma once

#include "QXDialog.h"
#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// Offers a character for a number of videos watched or of shares on Facebook; or shows a chest.
/// It only counts: keeping the count and unlocking the character are its opener's work.
class InviteVideoDialog : public qx::dialog::Dialog, public qx::LayoutBound {
public:
    static InviteVideoDialog* create() { return qx::createInstance<InviteVideoDialog>(); }
    static InviteVideoDialog* openNode() {
        return qx::openLayout<InviteVideoDialog>("invite_video_dialog");
    }

    /// These two only fill the dialog, whatever their names say. The opener shows it.
    void showMe(engine::Node* parent, const std::string& title, const std::string& description,
                const std::string& characterName, int count, int required,
                const std::string& sendTitle, bool videoMode);
    void showMeForChest(engine::Node* parent, const std::string& title, const std::string& text,
                        const std::string& chestFrame, int chestType, const std::string& sendTitle);

    /// Reports a success, and shows one more than the count that the dialog was given.
    void increaseInvVideo();
    void donotIncreaseInvVideo() {}

private:
    static constexpr int NothingRequired = -1;

    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;

    void onSendButtonClicked();
    void onCancelButtonClicked();
    void onFacebookSharedEvent(engine::CustomEvent& event);

    void showCount(int count);
    void addPicture(engine::Node* picture);
    std::string getAnalyticsAction() const;

    int count_ = 0;
    int required_ = NothingRequired;
    std::string characterName_;
    bool videoMode_ = false;

    engine::Text* txt_title = nullptr;
    engine::Sprite* sp_info_bg = nullptr;
    engine::Button* bt_send = nullptr;
    engine::Button* bt_cancel = nullptr;
    engine::Sprite* sp_video_icon = nullptr;
    engine::Text* txt_info = nullptr;
    engine::Sprite* sp_char = nullptr;
    engine::Text* txt_desc = nullptr;
    engine::Text* txt_namechar = nullptr;
};

} // namespace vorlisk
