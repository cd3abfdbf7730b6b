/*
 * Runs the menu between matches. The layout supplies the views through bindMember and the button
 * handlers through bindHandler; onNodeLoaded relies on both and gives the three chest views the
 * callback that grants their items. The play button and the callback of the mode view meet in
 * play(), which alone decides whether the player moves to the character selection, gets the
 * ranking dialog or is told what is still lacking. Handlers that open something do so over the
 * screen, which stays in place until changeScreen() replaces it.
 */
#include "scenes/HomeScene.h"

#include "QXBackButtonComponent.h"
#include "Settings.h"
#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "common/DataUtils.h"
#include "common/RankManager.h"
#include "common/Sheets.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "engine/io/Url.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "interfaces/dialogs/CongratulationDialog.h"
#include "interfaces/dialogs/LeaderboardDialog.h"
#include "interfaces/dialogs/OpenChestDialog.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/RankingDialog.h"
#include "interfaces/dialogs/SettingDialog.h"
#include "interfaces/nodes/IChestView.h"
#include "interfaces/nodes/ModeSelectionView.h"
#include "interfaces/nodes/SelectionCharacterView.h"
#include "interfaces/nodes/UserInfoView.h"
#include "scenes/Navigation.h"
#include "scenes/SelectionScene.h"
#include "services/Tracking.h"
#include "smartfox/SFListeners.h"

namespace vorlisk {
namespace {

using qx::dialog::Dialog;

/// The text key of each game mode's name.
constexpr const char* ModeNameKeys[] = {"play_with_bot", "pvp_mode", "ranking_match"};

// Turns one item of an opened chest into a claim and hands back what the claim returns, for the
// chest view to go on with. Gold is also tracked, with the amount as the event's value. An item
// that is neither gold nor a character claims nothing and yields a null Proceed, so a new item
// type needs its own branch here.
DataUtils::Proceed addItemFromChest(const Chest& chest, const ChestItem& item) {
    if (item.getType() == ChestItem::Type::Gold) {
        const int gold = item.getGold();
        trackEvent("Chest System", "Open Chest", chest.getName() + " - gold",
                   static_cast<float>(gold));
        return DataUtils::claimMoney(gold, [gold] {
            CongratulationDialog::openNode()->setupChest(gold)->show(Dialog::TopLevel);
        });
    }
    if (item.getType() == ChestItem::Type::Character) {
        const Character& character =
            CharacterManager::getInstance().findCharacterById(item.getId());
        // The lambda holds a copy of the character, not the reference, since the dialog opens
        // later, when the claim calls back.
        return DataUtils::claimCharacter(character, [character] {
            CongratulationDialog::openNode()->setupCharacter(character)->show(Dialog::TopLevel);
        });
    }
    return nullptr;
}

// std::bind_front stores its own copy of the chest, so the view can call back long after this
// function has returned. The chest is looked up once, by name, and the items that come later are
// passed as the second argument.
void grantItemsOf(IChestView* view, const std::string& chestName) {
    view->setItemCallback(
        std::bind_front(addItemFromChest, ChestManager::getInstance().findChest(chestName)));
}

/// Spares the opening of a chest the time that its pictures take to load.
void preloadChestPictures() {
    // The effect is never added to a scene; making it is enough to have its files read. A null
    // result only skips the reset.
    if (auto* sparkles = engine::ParticleSystem::create(OpenChestDialog::SparklesFile)) {
        sparkles->reset();
    }
    for (const char* sheet : ChestSheets) {
        engine::spriteFrames().addSheet(sheet);
    }
    // The characters of the lottery share a skeleton, which stays loaded once a view has read it.
    SelectionCharacterView::openNode();
}

void showSettings() {
    SettingDialog::openNode()->show(Dialog::TopLevel);
}

} // namespace

engine::Scene* HomeScene::createScene() {
    return engine::Scene::createWith(qx::readLayout("home_scene"));
}

bool HomeScene::init() {
    if (!Widget::init()) {
        return false;
    }
    Singleton<SoundManager>::get().playMusic(MenuMusic);
    // The back key has nowhere to go from here, and must not close the game.
    addComponent(qx::BackButtonComponent::create([] {}));
    listeners_.on<sf::ConnectionLostListener>([](const auto&) { reportLostConnection(); });
    return true;
}

// The visit is tracked here and not in init(), so each return to the screen counts as well.
void HomeScene::resume() {
    Widget::resume();
    trackScreen("Home screen");
}

// The order of the tests matters for a ranking match: a guest is asked to log in, and is led to
// the settings, before the question of whether the profile may play ranked. Only a player who
// passes both sees the dialog with the rank that belongs to the medal count. The other modes have
// no conditions.
void HomeScene::play(GameMode mode) {
    const DataManager& profile = DataManager::getInstance();
    if (mode != GameMode::Ranking) {
        changeScreen(SelectionScene::openNode()->setMode(mode)->createScene());
    } else if (profile.isGuest()) {
        // The cast makes the mode an index, so ModeNameKeys must keep the order of the GameMode
        // values.
        const std::string modeName = translate(ModeNameKeys[static_cast<int>(mode)]);
        showPopup(translate("you_must_login_play", {modeName}), showSettings);
    } else if (profile.canPlayRanking()) {
        const Rank& rank = RankManager::getInstance().getRankOrLowest(profile.getMedal());
        RankingDialog::openNode()->setRank(rank)->show(Dialog::TopLevel);
    } else {
        showPopup(translate("ranking_condition"));
    }
}

// The chain stops at the first name that matches. The strings are the names used in the layout, so
// a rename has to be made in both places.
bool HomeScene::bindMember(const MemberBinding& binding) {
    return binding.to("infoView", infoView_) || binding.to("freeChestView", freeChestView_) ||
           binding.to("winnerChestView", winnerChestView_) ||
           binding.to("luxuryChestView", luxuryChestView_) ||
           binding.to("modeSelectionView", modeSelectionView_) ||
           binding.to("achievementSprite", achievementSprite_) ||
           binding.to("achievementLabel", achievementLabel_) ||
           binding.to("playButton", playButton_);
}

bool HomeScene::bindHandler(const HandlerBinding& binding) {
    return binding.to("onSettingButtonPressed", &HomeScene::onSettingButtonPressed) ||
           binding.to("onEventButtonPressed", &HomeScene::onEventButtonPressed) ||
           binding.to("onPlayButtonPressed", &HomeScene::onPlayButtonPressed) ||
           binding.to("onAchievementButtonPressed", &HomeScene::onAchievementButtonPressed) ||
           binding.to("onMoreButtonPressed", &HomeScene::onMoreButtonPressed);
}

// Uses the bound views without a null check, so the layout must contain all three chest views, the
// mode view and the achievement sprite.
void HomeScene::onNodeLoaded() {
    grantItemsOf(freeChestView_, Chest::Free);
    grantItemsOf(winnerChestView_, Chest::Winner);
    grantItemsOf(luxuryChestView_, Chest::Luxury);
    modeSelectionView_->setModeCallback([this](GameMode mode) { play(mode); });
    achievementSprite_->setVisible(false);
    preloadChestPictures();
}

void HomeScene::onSettingButtonPressed() {
    playSound(sound::Button);
    showSettings();
}

void HomeScene::onEventButtonPressed() {
    playSound(sound::Button);
    showPopup(translate("coming_soon"));
}

void HomeScene::onPlayButtonPressed() {
    playSound(sound::Button);
    play(modeSelectionView_->getMode());
}

void HomeScene::onAchievementButtonPressed() {
    playSound(sound::Button);
    LeaderboardDialog::openNode()->show(Dialog::TopLevel);
}

void HomeScene::onMoreButtonPressed() {
    playSound(sound::Button);
    trackScreen("More Game");
    engine::openUrl(settings::DeveloperUrl);
}

} // namespace vorlisk
