#pragma once

#include "QXLayoutBound.h"
#include "common/GameTypes.h"
#include "common/ListensOnStage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace vorlisk {

class Character;
class CharacterItem;
class SelectionCharacterView;

/// The choice of a character before each search: a strip with a page for every character, and a
/// large preview of the one in the middle.
class SelectionScene : public ListensOnStage<engine::Widget>, public qx::LayoutBound {
public:
    static SelectionScene* create() { return qx::createInstance<SelectionScene>(); }
    static SelectionScene* openNode() { return qx::openLayout<SelectionScene>("selection_scene"); }
    engine::Scene* createScene() { return engine::Scene::createWith(this); }

    bool init() override;
    void onEnter() override;

    /// The mode of the match to come, which is handed on to the search.
    SelectionScene* setMode(GameMode mode);
    GameMode getMode() const { return mode_; }

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;

    void initializePageView();
    void addPage(const Character& character);
    void onScroll();
    /// False when that character is shown already.
    bool loadCharacter(std::size_t index);
    /// Jumps to the page, and loads its character whatever was shown.
    void forceLoadCharacter(std::size_t index);
    void animateCharacters();
    const Character& getShownCharacter() const;
    /// The button by which a character that is not owned can be gained, or null.
    engine::Button* getOfferFor(const Character& character) const;

    void onCloseButtonPressed();
    void onChooseButtonPressed();
    void onGoldButtonPressed();
    void onInviteButtonPressed();
    void onWatchButtonPressed();
    void onOpenWinnerChestButtonPressed();
    void onOpenLuxuryChestButtonPressed();
    void onTutorialButtonClicked() {}

    GameMode mode_ = GameMode::Bot;
    std::size_t pageIndex_ = 0;
    std::vector<CharacterItem*> cells_;

    engine::PageView* pageView_ = nullptr;
    engine::Button* chooseButton_ = nullptr;
    engine::Button* inviteButton_ = nullptr;
    engine::Button* watchButton_ = nullptr;
    engine::Button* goldButton_ = nullptr;
    engine::Text* goldLabel_ = nullptr;
    engine::Button* openWinnerChestButton_ = nullptr;
    engine::Button* openLuxuryChestButton_ = nullptr;
    SelectionCharacterView* characterView_ = nullptr;
    engine::Text* nameLabel_ = nullptr;
    engine::Button* bt_close = nullptr;
    engine::Button* bt_tutorial = nullptr;
};

} // namespace vorlisk
