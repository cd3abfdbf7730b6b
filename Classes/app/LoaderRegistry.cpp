// The class names that layout files may use.

#include "app/GameApp.h"

#include "InviteVideoPopup.h"
#include "QXButtonEx.h"
#include "QXClippingRectangleNodeLoader.h"
#include "QXGenericLoader.h"
#include "QXSkeletonAnimationLoader.h"
#include "QXUiListViewLoader.h"
#include "QXUiTextLoader.h"
#include "engine/layout/LoaderLibrary.h"
#include "interfaces/dialogs/BattleDialog.h"
#include "interfaces/dialogs/ChestUnavailableDialog.h"
#include "interfaces/dialogs/CongratulationDialog.h"
#include "interfaces/dialogs/LeaderboardDialog.h"
#include "interfaces/dialogs/MatchHistoryDialog.h"
#include "interfaces/dialogs/OpenChestDialog.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/QuestionDialog.h"
#include "interfaces/dialogs/RankingDialog.h"
#include "interfaces/dialogs/SettingDialog.h"
#include "interfaces/dialogs/VersusDialog.h"
#include "interfaces/dialogs/WaitingDialog.h"
#include "interfaces/nodes/AchievementItem.h"
#include "interfaces/nodes/AutoFitBackground.h"
#include "interfaces/nodes/AvatarView.h"
#include "interfaces/nodes/CharacterItem.h"
#include "interfaces/nodes/ChestViews.h"
#include "interfaces/nodes/DailyGiftView.h"
#include "interfaces/nodes/LatencyLabel.h"
#include "interfaces/nodes/LotteryItems.h"
#include "interfaces/nodes/MedalView.h"
#include "interfaces/nodes/ModeButton.h"
#include "interfaces/nodes/ModeSelectionView.h"
#include "interfaces/nodes/MoneyLabel.h"
#include "interfaces/nodes/MultiPageView.h"
#include "interfaces/nodes/Multilingual.h"
#include "interfaces/nodes/MyMenu.h"
#include "interfaces/nodes/MyUiButton.h"
#include "interfaces/nodes/PlayerInfoView.h"
#include "interfaces/nodes/PlayerRows.h"
#include "interfaces/nodes/SelectionCharacterView.h"
#include "interfaces/nodes/SpecialPackView.h"
#include "interfaces/nodes/UserInfoView.h"
#include "interfaces/nodes/WaitingView.h"
#include "match/PlayScreen.h"
#include "scenes/HomeScene.h"
#include "scenes/SearchScene.h"
#include "scenes/SelectionScene.h"

namespace vorlisk {
namespace {

/// Makes a T with its `create()`, and reads the properties that Base knows.
template <class T, class Base = qx::UiWidgetLoader>
engine::NodeLoader* loaderOf() {
    // The default Base suits dialogs, scenes and plain views. A class that is a text, a button or
    // a list has to name the loader of that kind, as MoneyLabel does with qx::UiTextLoader; with
    // the default, only the properties of a plain widget would be read from the layout.
    return qx::GenericLoader<T, Base>::loader();
}

} // namespace

// Called from configureEngine, and so before the launch reads the layouts and creates the first
// scene. A new class that layouts are to name needs its header above and an entry in this table.
// Because this one method is defined apart from the rest of GameApp, GameApp.cpp does not have to
// include the headers of all these dialogs and nodes.
void GameApp::registerLoaders() {
    // The text on the left is what a layout file writes, and need not match the C++ class:
    // "PlayScene" makes a PlayScreen. So a class can be renamed freely, but a changed text cuts
    // off the layouts that use it. For "InviteVideoDialog", loaderOf supplies a loader that makes
    // the node with InviteVideoDialog::create() and reads it as a widget. MyMenu and MyUiButton
    // bring loaders of their own, and AutoFitBackground is read as a sprite.
    const std::pair<const char*, engine::NodeLoader*> loaders[] = {
        {"Widget", qx::UiWidgetLoader::loader()},
        {"Button", qx::UiButtonLoader::loader()},
        {"Text", qx::UiTextLoader::loader()},
        {"Skeleton", qx::SkeletonAnimationLoader::loader()},
        {"ButtonEx", loaderOf<qx::detail::ButtonEx, qx::UiButtonLoader>()},
        {"ClippingRectangle", qx::ClippingRectangleNodeLoader::loader()},
        {"ListView", loaderOf<engine::ListView, qx::UiListViewLoader>()},
        {"PageView", loaderOf<engine::PageView, qx::UiListViewLoader>()},
        {"MultiPageView", loaderOf<MultiPageView, qx::UiListViewLoader>()},
        {"MyMenu", MyMenuLoader::loader()},
        {"MyUiButton", MyUiButtonLoader::loader()},
        {"PopupDialog", loaderOf<PopupDialog>()},
        {"QuestionDialog", loaderOf<QuestionDialog>()},
        {"HomeScene", loaderOf<HomeScene>()},
        {"SettingDialog", loaderOf<SettingDialog>()},
        {"SelectionScene", loaderOf<SelectionScene>()},
        {"SearchScene", loaderOf<SearchScene>()},
        {"PlayScene", loaderOf<PlayScreen>()},
        {"BattleDialog", loaderOf<BattleDialog>()},
        {"BattlePlayerView", loaderOf<BattlePlayerView>()},
        {"VersusDialog", loaderOf<VersusDialog>()},
        {"OpenChestDialog", loaderOf<OpenChestDialog>()},
        {"CongratulationDialog", loaderOf<CongratulationDialog>()},
        {"ChestUnavailableDialog", loaderOf<ChestUnavailableDialog>()},
        {"InviteVideoDialog", loaderOf<InviteVideoDialog>()},
        {"LeaderboardDialog", loaderOf<LeaderboardDialog>()},
        {"LeaderboardItem", loaderOf<LeaderboardItem>()},
        {"AchievementItem", loaderOf<AchievementItem>()},
        {"RankingDialog", loaderOf<RankingDialog>()},
        {"MatchHistoryDialog", loaderOf<MatchHistoryDialog>()},
        {"MatchHistoryItem", loaderOf<MatchHistoryItem>()},
        {"WaitingDialog", loaderOf<WaitingDialog>()},
        {"AutoFitBackground", loaderOf<AutoFitBackground, engine::SpriteLoader>()},
        {"ModeSelectionView", loaderOf<ModeSelectionView>()},
        {"AvatarView", loaderOf<AvatarView>()},
        {"MedalView", loaderOf<MedalView>()},
        {"UserInfoView", loaderOf<UserInfoView>()},
        {"FreeChestView", loaderOf<FreeChestView>()},
        {"WinnerChestView", loaderOf<WinnerChestView>()},
        {"LuxuryChestView", loaderOf<LuxuryChestView>()},
        {"DailyGiftView", loaderOf<DailyGiftView>()},
        {"SpecialPackView", loaderOf<SpecialPackView>()},
        {"ModeButton", loaderOf<ModeButton>()},
        {"LotteryMoneyItem", loaderOf<LotteryMoneyItem>()},
        {"LotteryCharacterItem", loaderOf<LotteryCharacterItem>()},
        {"SelectionCharacterView", loaderOf<SelectionCharacterView>()},
        {"CharacterItem", loaderOf<CharacterItem>()},
        {"WaitingView", loaderOf<WaitingView>()},
        {"MultilingualText", loaderOf<MultilingualText, qx::UiTextLoader>()},
        {"MultilingualButton", loaderOf<MultilingualButton, qx::UiButtonLoader>()},
        {"PlayerInfoView", loaderOf<PlayerInfoView>()},
        {"LatencyLabel", loaderOf<LatencyLabel, qx::UiTextLoader>()},
        {"MoneyLabel", loaderOf<MoneyLabel, qx::UiTextLoader>()},
    };
    // The table lives only as long as this call. The names are string literals and last as long as
    // the program, so a pointer to one stays valid after the table is gone.
    for (const auto& [className, loader] : loaders) {
        engine::loaderLibrary().registerLoader(className, loader);
    }
}

} // namespace vorlisk
