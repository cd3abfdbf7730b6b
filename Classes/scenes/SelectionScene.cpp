/*
 * Drives the character choice: the roster becomes a strip of pages, and one page index ties
 * together the strip, the preview and the buttons. Entering the stage jumps to the current
 * character's page; after that, scroll reports load the character of the current page and rescale
 * the cells. Loading a character also decides which button is visible, and the button handlers
 * then act on the character at that index. Roster entries, pages and cells have to keep the same
 * order, because the same index addresses all three.
 */
#include "scenes/SelectionScene.h"

#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/QuestionDialog.h"
#include "interfaces/nodes/CharacterItem.h"
#include "interfaces/nodes/SelectionCharacterView.h"
#include "scenes/Navigation.h"
#include "scenes/SearchScene.h"
#include "services/Tracking.h"
#include "smartfox/SFListeners.h"

#include <algorithm>
#include <cmath>

namespace vorlisk {
namespace {

/// The scale of the cells on either side of the one in the middle.
constexpr float SideCellScale = 0.8f;

// A position is relative to the parent, so the parent does the conversion and the node must have
// one. Cells and the page view hang under different parents, so their x values can only be
// compared in world space.
float getWorldX(const engine::Node& node) {
    return node.getParent()->toWorldSpace(node.getPosition()).x;
}

/// The first page stands in for a character that is not in the roster.
std::size_t findCurrentCharacterIndex() {
    const CharacterManager& roster = CharacterManager::getInstance();
    const auto& characters = roster.getCharacters();
    // Characters are matched by name, so of two entries with the same name the earlier one wins. A
    // match on the third entry gives index 2.
    const auto found =
        std::ranges::find(characters, roster.getCurrentCharacter().getName(), &Character::getName);
    return found == characters.end() ? 0 : static_cast<std::size_t>(found - characters.begin());
}

} // namespace

bool SelectionScene::init() {
    listeners_.on<sf::ConnectionLostListener>([](const auto&) { reportLostConnection(); });
    return Widget::init();
}

// The load is forced because pageIndex_ starts at 0: a plain load of the first character would
// count as already shown and leave the preview and buttons unset. The cells are scaled last, since
// that reads the index the load has just stored.
void SelectionScene::onEnter() {
    ListensOnStage::onEnter();
    forceLoadCharacter(findCurrentCharacterIndex());
    animateCharacters();
}

SelectionScene* SelectionScene::setMode(GameMode mode) {
    mode_ = mode;
    return this;
}

bool SelectionScene::bindMember(const MemberBinding& binding) {
    return binding.to("pageView", pageView_) || binding.to("chooseButton", chooseButton_) ||
           binding.to("inviteButton", inviteButton_) || binding.to("watchButton", watchButton_) ||
           binding.to("goldButton", goldButton_) || binding.to("goldLabel", goldLabel_) ||
           binding.to("openWinnerChestButton", openWinnerChestButton_) ||
           binding.to("openLuxuryChestButton", openLuxuryChestButton_) ||
           binding.to("characterView", characterView_) || binding.to("nameLabel", nameLabel_) ||
           binding.to("bt_close", bt_close) || binding.to("bt_tutorial", bt_tutorial);
}

bool SelectionScene::bindHandler(const HandlerBinding& binding) {
    using Self = SelectionScene;
    return binding.to("onCloseButtonPressed", &Self::onCloseButtonPressed) ||
           binding.to("onChooseButtonPressed", &Self::onChooseButtonPressed) ||
           binding.to("onGoldButtonPressed", &Self::onGoldButtonPressed) ||
           binding.to("onInviteButtonPressed", &Self::onInviteButtonPressed) ||
           binding.to("onWatchButtonPressed", &Self::onWatchButtonPressed) ||
           binding.to("onOpenWinnerChestButtonPressed", &Self::onOpenWinnerChestButtonPressed) ||
           binding.to("onOpenLuxuryChestButtonPressed", &Self::onOpenLuxuryChestButtonPressed) ||
           binding.to("onTutorialButtonClicked", &Self::onTutorialButtonClicked);
}

// Both steps dereference bound members, so the layout's members must be bound before this runs.
void SelectionScene::onNodeLoaded() {
    initializePageView();
    bt_tutorial->setVisible(false);
}

// The pages

void SelectionScene::initializePageView() {
    pageView_->setInertiaEnabled(true);
    pageView_->setBounceEnabled(true);
    for (const Character& character : CharacterManager::getInstance().getCharacters()) {
        addPage(character);
    }
    // Attached after the last page is added, so no scroll report can reach onScroll while cells_
    // is still being filled.
    pageView_->setScrollListener([this](auto) { onScroll(); });
}

// The callback captures the item count before the page is added, which is the index the new page
// will get: with two pages present, the third captures 2. Capturing it by value keeps it fixed for
// that cell.
void SelectionScene::addPage(const Character& character) {
    auto* cell = CharacterItem::openNode()
                     ->setCharacter(character)
                     ->setBought(CharacterManager::getInstance().isCharacterOwned(character))
                     ->setCallback([this, index = pageView_->getItemCount()] {
                         playSound(sound::Button);
                         pageView_->scrollToPage(index);
                     });
    auto* page = Widget::create();
    page->setName(character.getName());
    // The page is as wide as its cell but as tall as the strip, so centring the cell in the page
    // also centres it vertically in the strip.
    page->setContentSize({cell->getContentSize().width, pageView_->getContentSize().height});
    cell->setPosition(page->getContentSize().center());
    page->addChild(cell);
    pageView_->addPage(page);
    // Pushed in step with addPage, so cells_[i] is the cell on page i. The vector holds plain
    // pointers and doesn't own the cells.
    cells_.push_back(cell);
}

// NoPage is ruled out before the cast, since it is no index into the roster or the cells. The
// cells are rescaled even if the character stays the same, because the middle one moves between
// page changes.
void SelectionScene::onScroll() {
    if (const int page = pageView_->getCurrentPageIndex(); page != engine::PageView::NoPage) {
        loadCharacter(static_cast<std::size_t>(page));
        animateCharacters();
    }
}

// Makes the stored index differ from the wanted one, so that loadCharacter doesn't return early.
// With 0 stored and 0 wanted, 1 is stored first and loadCharacter(0) then does its full work. For
// the last page the temporary value lies past the end, so it must not be used as an index before
// it is overwritten.
void SelectionScene::forceLoadCharacter(std::size_t index) {
    if (index == pageIndex_) {
        pageIndex_ = index + 1;
    }
    pageView_->setCurrentPageIndex(static_cast<int>(index));
    loadCharacter(index);
}

// The early return spares the preview, labels and buttons from being set again on each scroll
// report within the same page.
bool SelectionScene::loadCharacter(std::size_t index) {
    if (index == pageIndex_) {
        return false;
    }
    // Stored first, because getShownCharacter reads the index to find the character used below.
    pageIndex_ = index;
    const Character& character = getShownCharacter();
    characterView_->setCharacter(character);
    nameLabel_->setString(character.getName());
    goldLabel_->setString(intToString(character.getPrice()));

    // Ownership is asked for again here rather than taken from addPage, so the cell's mark and the
    // buttons follow a change made since the pages were built.
    const bool owned = CharacterManager::getInstance().isCharacterOwned(character);
    cells_[index]->setBought(owned);
    // One button at most stays visible. If the character isn't owned and has no offer, this is
    // null, no button equals it, and all six are hidden.
    const engine::Button* shown = owned ? chooseButton_ : getOfferFor(character);
    for (auto* button : {chooseButton_, inviteButton_, watchButton_, goldButton_,
                         openWinnerChestButton_, openLuxuryChestButton_}) {
        button->setVisible(button == shown);
    }
    return true;
}

// Puts every cell in its side state, then overrides the middle one by its distance from the
// strip's centre. With a cell 200 wide and 50 off centre, offCenter is 50 / 100 = 0.5, which gives
// a background scale of 0.5 and a cell scale of 0.9. From 100 on, the clamp to 1 gives 0 and 0.8,
// the same as a side cell, so the cell doesn't jump when the middle passes to its neighbour.
void SelectionScene::animateCharacters() {
    for (CharacterItem* cell : cells_) {
        cell->setBackgroundScale(0)->setScale(SideCellScale);
    }
    CharacterItem* middle = cells_[pageIndex_];
    const float distance = std::abs(getWorldX(*middle) - getWorldX(*pageView_));
    const float offCenter = std::min(distance / (middle->getContentSize().width / 2), 1.0f);
    middle->setBackgroundScale(1 - offCenter)->setScale(std::lerp(1.0f, SideCellScale, offCenter));
}

const Character& SelectionScene::getShownCharacter() const {
    return CharacterManager::getInstance().getCharacters()[pageIndex_];
}

// The result is compared by pointer in loadCharacter, so it has to be one of the six buttons
// listed there, or null to hide them all.
engine::Button* SelectionScene::getOfferFor(const Character& character) const {
    switch (character.getType()) {
    case CharacterType::Gold:
        return goldButton_;
    case CharacterType::Invite:
    case CharacterType::SecondInvite:
        return inviteButton_;
    case CharacterType::WinnerChest:
        return openWinnerChestButton_;
    case CharacterType::LuxuryChest:
        return openLuxuryChestButton_;
    case CharacterType::Video:
        return watchButton_;
    }
    return nullptr;
}

// The buttons

void SelectionScene::onCloseButtonPressed() {
    playSound(sound::Button);
    goHome();
}

// The choice is recorded in the manager before the search opens; only the mode is handed to the
// new scene directly.
void SelectionScene::onChooseButtonPressed() {
    playSound(sound::Button);
    const Character& character = getShownCharacter();
    trackEvent("Character", "Choose", character.getName());
    CharacterManager::getInstance().selectCharacter(character);
    changeScreen(SearchScene::openNode()->setMode(mode_)->createScene());
}

void SelectionScene::onGoldButtonPressed() {
    playSound(sound::Button);
    const Character& character = getShownCharacter();
    // A balance equal to the price is enough: at a price of 500, 499 brings up the popup and 500
    // goes on to the question.
    if (DataManager::getInstance().getMoney() < character.getPrice()) {
        trackEvent("Characters", "Buy by gold ", "Not enough gold - " + character.getName());
        showPopup(translate("need_more_gold"));
        return;
    }
    // Everybody owns the whole roster, so no answer takes any gold.
    const std::string price = std::to_string(character.getPrice());
    QuestionDialog::openNode()
        ->setContent(translate("this_will_cost", {character.getName(), price}))
        ->show(QuestionDialog::TopLevel);
}

void SelectionScene::onInviteButtonPressed() {
    playSound(sound::Button);
}

void SelectionScene::onWatchButtonPressed() {
    playSound(sound::Button);
}

void SelectionScene::onOpenWinnerChestButtonPressed() {
    playSound(sound::Button);
    ChestManager& chests = ChestManager::getInstance();
    const Chest& chest = chests.findChest(Chest::Winner);
    if (chests.canOpenChest(chest)) {
        // Only the home screen spends the stars and grants the item.
        chests.openChest(chest, chests.calculateRewardItem(chest), [] {});
    } else {
        trackEvent("Character", "Open Winner Chest - " + getShownCharacter().getName(),
                   "Not available");
        chests.openChestDetails(chest);
    }
}

void SelectionScene::onOpenLuxuryChestButtonPressed() {
    playSound(sound::Button);
}

} // namespace vorlisk
