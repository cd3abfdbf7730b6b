#pragma once

#include "QXLayoutBound.h"
#include "common/GameTypes.h"
#include "common/ListensOnStage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vorlisk {

class IChestView;
class ModeSelectionView;
class UserInfoView;

/// The screen between matches: the profile, the chests, whose rewards it grants, and the way into a
/// match.
class HomeScene : public ListensOnStage<engine::Widget>, public qx::LayoutBound {
public:
    static HomeScene* create() { return qx::createInstance<HomeScene>(); }
    static engine::Scene* createScene();

    bool init() override;
    /// Also when a dialog over the screen has closed.
    void resume() override;

    /// Leads to the character selection; for a ranking match, by way of its conditions and dialog.
    void play(GameMode mode);

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;

    void onSettingButtonPressed();
    void onEventButtonPressed();
    void onPlayButtonPressed();
    void onAchievementButtonPressed();
    void onMoreButtonPressed();

    UserInfoView* infoView_ = nullptr;
    IChestView* freeChestView_ = nullptr;
    IChestView* winnerChestView_ = nullptr;
    IChestView* luxuryChestView_ = nullptr;
    ModeSelectionView* modeSelectionView_ = nullptr;
    engine::Sprite* achievementSprite_ = nullptr;
    engine::Text* achievementLabel_ = nullptr;
    engine::Button* playButton_ = nullptr;
};

} // namespace vorlisk
