/*
 * Makes one node for each class name that layout files may use and checks that the name leads to
 * the right class and the right kind of loader. A table pairs each name with two type checks, and
 * a single loop asks the shared loader library for the loader, checks it and lets it create a
 * node. The LayoutReader is built on that same library and serves all the rows.
 */
#include "InviteVideoPopup.h"
#include "QXButtonEx.h"
#include "QXClippingRectangleNodeLoader.h"
#include "QXSkeletonAnimationLoader.h"
#include "QXUiListViewLoader.h"
#include "QXUiTextLoader.h"
#include "engine/layout/BaseLoaders.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LoaderLibrary.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/skeleton/SkeletonNode.h"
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
#include "interfaces/nodes/BattlePlayerView.h"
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
#include "support/game/GameTest.h"

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;

// One row of the table. The types are hidden behind plain function pointers, so that rows for
// quite different classes fit into one array.
struct LayoutClass {
    const char* name;
    bool (*madeRight)(const Node* node);
    /// The kind of loader decides which properties a layout may give.
    bool (*readRight)(const NodeLoader& loader);
};

template <class T>
bool isA(const Node* node) {
    // Also true for classes derived from T, so a row should name the most derived class that its
    // name is meant to make. Null gives false, so a loader that creates nothing fails the check
    // instead of crashing it.
    return dynamic_cast<const T*>(node) != nullptr;
}

template <class T>
bool readsAs(const NodeLoader& loader) {
    // The same holds for loaders: one derived from T passes as well. A row that names a base
    // loader therefore does not tell which of its derived loaders was found.
    return dynamic_cast<const T*>(&loader) != nullptr;
}

// Most of the dialogs and views are read by the plain widget loader, so that is the default. A
// class whose layouts set more than that loader knows, such as a text or a list, has to name its
// own.
template <class T, class Loader = qx::UiWidgetLoader>
constexpr LayoutClass row(const char* name) {
    return {name, isA<T>, readsAs<Loader>};
}

using LayoutClasses = GameTest;

TEST_F(LayoutClasses, EveryNameOfTheLayoutsMakesItsOwnClass) {
    // The string is what layout files contain and need not match the class: "PlayScene" makes a
    // PlayScreen and "Skeleton" a SkeletonNode. Renaming a class leaves its string as it is, or
    // existing layouts would no longer find it.
    const LayoutClass classes[] = {
        row<Widget>("Widget"),
        row<Button, qx::UiButtonLoader>("Button"),
        row<Text, qx::UiTextLoader>("Text"),
        row<SkeletonNode, qx::SkeletonAnimationLoader>("Skeleton"),
        row<qx::detail::ButtonEx, qx::UiButtonLoader>("ButtonEx"),
        row<ClippingRectangleNode, qx::ClippingRectangleNodeLoader>("ClippingRectangle"),
        row<ListView, qx::UiListViewLoader>("ListView"),
        row<PageView, qx::UiListViewLoader>("PageView"),
        row<MultiPageView, qx::UiListViewLoader>("MultiPageView"),
        row<MyMenu, MenuLoader>("MyMenu"),
        row<MyUiButton, qx::UiButtonLoader>("MyUiButton"),
        row<PopupDialog>("PopupDialog"),
        row<QuestionDialog>("QuestionDialog"),
        row<HomeScene>("HomeScene"),
        row<SettingDialog>("SettingDialog"),
        row<SelectionScene>("SelectionScene"),
        row<SearchScene>("SearchScene"),
        row<PlayScreen>("PlayScene"),
        row<BattleDialog>("BattleDialog"),
        row<BattlePlayerView>("BattlePlayerView"),
        row<VersusDialog>("VersusDialog"),
        row<OpenChestDialog>("OpenChestDialog"),
        row<CongratulationDialog>("CongratulationDialog"),
        row<ChestUnavailableDialog>("ChestUnavailableDialog"),
        row<InviteVideoDialog>("InviteVideoDialog"),
        row<LeaderboardDialog>("LeaderboardDialog"),
        row<LeaderboardItem>("LeaderboardItem"),
        row<AchievementItem>("AchievementItem"),
        row<RankingDialog>("RankingDialog"),
        row<MatchHistoryDialog>("MatchHistoryDialog"),
        row<MatchHistoryItem>("MatchHistoryItem"),
        row<WaitingDialog>("WaitingDialog"),
        row<AutoFitBackground, SpriteLoader>("AutoFitBackground"),
        row<ModeSelectionView>("ModeSelectionView"),
        row<AvatarView>("AvatarView"),
        row<MedalView>("MedalView"),
        row<UserInfoView>("UserInfoView"),
        row<FreeChestView>("FreeChestView"),
        row<WinnerChestView>("WinnerChestView"),
        row<LuxuryChestView>("LuxuryChestView"),
        row<DailyGiftView>("DailyGiftView"),
        row<SpecialPackView>("SpecialPackView"),
        row<ModeButton>("ModeButton"),
        row<LotteryMoneyItem>("LotteryMoneyItem"),
        row<LotteryCharacterItem>("LotteryCharacterItem"),
        row<SelectionCharacterView>("SelectionCharacterView"),
        row<CharacterItem>("CharacterItem"),
        row<WaitingView>("WaitingView"),
        row<MultilingualText, qx::UiTextLoader>("MultilingualText"),
        row<MultilingualButton, qx::UiButtonLoader>("MultilingualButton"),
        row<PlayerInfoView>("PlayerInfoView"),
        row<LatencyLabel, qx::UiTextLoader>("LatencyLabel"),
        row<MoneyLabel, qx::UiTextLoader>("MoneyLabel"),
    };
    // Guards against a row lost by accident. The number is compared with this table and not with
    // the library, so a name that is registered without a row goes unnoticed. Whoever adds or
    // removes a row has to change it too.
    ASSERT_EQ(std::size(classes), 53u);

    LayoutReader reader(loaderLibrary());
    for (const auto& [name, madeRight, readRight] : classes) {
        NodeLoader* loader = loaderLibrary().findLoader(name);
        // Has to end the test, because the loader is dereferenced right below. The checks after it
        // only record a failure, so one run can name several wrong rows.
        ASSERT_TRUE(loader) << name;
        EXPECT_TRUE(readRight(*loader)) << name;
        // No layout is read here, so the node is checked just as its loader creates it, before it
        // gets properties or children.
        const Node* node = loader->createNode(nullptr, reader);
        EXPECT_TRUE(madeRight(node)) << name;
    }
}

} // namespace
} // namespace test
