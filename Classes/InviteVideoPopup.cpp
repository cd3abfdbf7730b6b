/*
 * Fills one dialog in either of two ways, for a character that is earned or for a chest, and
 * counts a success on it. The layout has to bind the members first, because onNodeLoaded and both
 * fillings use the pointers unchecked. A filling stores the count, the requirement, the name and
 * the mode, and the send button later reads these to choose between an advert and a Facebook post.
 * A watched video comes back through a callback and a share through an event, and both end in
 * increaseInvVideo.
 */
#include "InviteVideoPopup.h"

#include "common/ChestManager.h"
#include "common/Pictures.h"
#include "engine/core/Format.h"
#include "engine/input/EventDispatcher.h"
#include "engine/skeleton/SkeletonNode.h"
#include "services/SocialManager.h"
#include "services/Tracking.h"

namespace vorlisk {
namespace {

using engine::Sprite;
using engine::Vec2;

constexpr const char* AnalyticsCategory = "Character";
constexpr Vec2 TitleShadowOffset{2, -2};
constexpr float CharacterScale = 0.3f;

// The point of the chest that lands on the character's place: the middle across, a fifth of the
// way up. Of a chest 100 high, 20 lie below that place and 80 above.
constexpr Vec2 ChestAnchor{0.5f, 0.2f};
constexpr int LuxuryChestType = 3;
constexpr Vec2 BadgePlace{0.75f, 0.75f};
constexpr Vec2 BadgeNumberPlace{0.5f, 0.48f};
constexpr int BadgeFontSize = 12;

Sprite* createSprite(const std::string& frameName) {
    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrameName(frameName);
    return sprite;
}

// The badge is a child of the chest and the number a child of the badge, so both move with the
// chest. The number is read once, here, and does not follow later changes.
void addLuxuryBadge(Sprite* chest) {
    Sprite* badge = createSprite("hnumchest.png");
    badge->setPosition(chest->getContentSize().at(BadgePlace));
    chest->addChild(badge);

    const int held = ChestManager::getInstance().getLuxuryChests();
    auto* number = engine::Label::create(std::to_string(held), getConfigLabel(BadgeFontSize));
    number->setPosition(badge->getContentSize().at(BadgeNumberPlace));
    badge->addChild(number);
}

} // namespace

bool InviteVideoDialog::bindMember(const MemberBinding& binding) {
    // The chain stops at the first binding that accepts, and the result tells whether one did. A
    // new member needs its own link here, or its pointer stays null.
    return binding.to("txt_title", txt_title) || binding.to("sp_info_bg", sp_info_bg) ||
           binding.to("bt_send", bt_send) || binding.to("bt_cancel", bt_cancel) ||
           binding.to("sp_video_icon", sp_video_icon) || binding.to("txt_info", txt_info) ||
           binding.to("sp_char", sp_char) || binding.to("txt_desc", txt_desc) ||
           binding.to("txt_namechar", txt_namechar);
}

bool InviteVideoDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onSendButtonClicked", &InviteVideoDialog::onSendButtonClicked) ||
           binding.to("onCancelButtonClicked", &InviteVideoDialog::onCancelButtonClicked);
}

void InviteVideoDialog::onNodeLoaded() {
    for (engine::Text* text : {txt_title, txt_desc, txt_namechar, txt_info}) {
        text->setFontName(GameFont);
    }
    for (engine::Button* button : {bt_cancel, bt_send}) {
        button->setTitleFontName(GameFont);
        button->getTitleRenderer()->enableShadow(engine::Black, TitleShadowOffset);
    }
    // Once, and not on every showing: the listener of a node hears only while that is on stage.
    const auto onShared = std::bind_front(&InviteVideoDialog::onFacebookSharedEvent, this);
    engine::events().addListener(
        engine::make<engine::CustomListener>(FacebookSharedEvent, onShared), this);
}

// Filling

void InviteVideoDialog::showMe(engine::Node* /*parent*/, const std::string& title,
                               const std::string& description, const std::string& characterName,
                               int count, int required, const std::string& sendTitle,
                               bool videoMode) {
    // These are stored before the texts are filled, because showCount reads required_. With a
    // count of 2 and 5 required it writes "2/5".
    count_ = count;
    required_ = required;
    characterName_ = characterName;
    videoMode_ = videoMode;

    txt_title->setString(title);
    txt_desc->setString(description);
    txt_namechar->setString(characterName);
    showCount(count);
    bt_send->setTitleText(sendTitle);
    sp_video_icon->setVisible(videoMode);

    auto* character = engine::SkeletonNode::createWithFiles(
        "spine/select_char_anim.json", "spine/select_char_anim.atlas", CharacterScale);
    // The name shown to the player is also the skin, and the start of the animation's name: "bob"
    // needs a skin "bob" and an animation "bob_idle", which loops.
    character->setSkin(characterName);
    character->setAnimation(0, characterName + "_idle", true);
    addPicture(character);
}

void InviteVideoDialog::showMeForChest(engine::Node* /*parent*/, const std::string& title,
                                       const std::string& text, const std::string& chestFrame,
                                       int chestType, const std::string& sendTitle) {
    // Only hidden, not removed: addPicture still takes the chest's position and parent from
    // sp_char.
    sp_info_bg->setVisible(false);
    sp_char->setVisible(false);
    txt_desc->setVisible(false);

    count_ = chestType;
    // This value makes onSendButtonClicked return at once, so a chest dialog starts neither an
    // advert nor a post.
    required_ = NothingRequired;
    videoMode_ = false;

    txt_title->setString(title);
    txt_namechar->setString(text);
    bt_send->setTitleText(sendTitle);

    Sprite* chest = createSprite(chestFrame);
    chest->setAnchorPoint(ChestAnchor);
    addPicture(chest);
    if (chestType == LuxuryChestType) {
        addLuxuryBadge(chest);
    }
}

void InviteVideoDialog::showCount(int count) {
    txt_info->setString(engine::format("%d/%d", count, required_));
}

void InviteVideoDialog::addPicture(engine::Node* picture) {
    // The picture becomes a sibling of sp_char, not its child. So the position holds in the same
    // coordinates, and the picture stays visible when sp_char is hidden. Nothing removes an
    // earlier picture, so a second filling would add another.
    picture->setPosition(sp_char->getPosition());
    sp_char->getParent()->addChild(picture);
}

// Watching and sharing

std::string InviteVideoDialog::getAnalyticsAction() const {
    // The brackets matter, since + binds tighter than the choice. For "bob" this gives "Video -
    // bob" or "Share FB - bob".
    return (videoMode_ ? "Video - " : "Share FB - ") + characterName_;
}

void InviteVideoDialog::onSendButtonClicked() {
    if (required_ == NothingRequired) {
        return;
    }
    if (videoMode_) {
        trackEvent(AnalyticsCategory, getAnalyticsAction(), "Show");
        // The outcome arrives in the callback, which holds its own handle to the dialog. A false
        // leaves the count on show as it was.
        ServiceLocator::getAds()->showRewardedVideo(
            [self = engine::Handle<InviteVideoDialog>(this)](bool watched) {
                if (watched) {
                    self->increaseInvVideo();
                }
            });
        return;
    }
    SocialController* facebook = SocialManager::getInstance()->getController(SocialType::Facebook);
    // Without a controller or a login the tap does nothing, and is not tracked either. Posting
    // counts nothing yet: that waits for the shared event.
    if (facebook && facebook->isLoggedIn()) {
        trackEvent(AnalyticsCategory, getAnalyticsAction(), "Show");
        facebook->postStatus();
    }
}

void InviteVideoDialog::onCancelButtonClicked() {
    if (isActive()) {
        hide();
    }
}

void InviteVideoDialog::onFacebookSharedEvent(engine::CustomEvent& event) {
    // An event without a payload gives a null pointer here, and counts as not shared.
    if (const bool* shared = event.getPayload<bool>(); shared && *shared) {
        increaseInvVideo();
    }
}

void InviteVideoDialog::increaseInvVideo() {
    // count_ is read but not changed: from 2 of 5, the tracked value is 3 and the text becomes
    // "3/5".
    trackEvent(AnalyticsCategory, getAnalyticsAction(), videoMode_ ? "Success" : "Shared Success",
               static_cast<float>(count_ + 1));
    showCount(count_ + 1);
}

} // namespace vorlisk
