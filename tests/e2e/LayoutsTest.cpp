/*
 * Guards the link between the layout files and the classes they name. One test asks the loader
 * library for each class name in a fixed list. The other gathers the layouts from the source
 * folder, drops those that other layouts use, and loads the rest one by one, looking at logged
 * errors, the root node and unbound members.
 */
#include "QXLayoutBound.h"
#include "engine/io/Files.h"
#include "engine/layout/LoaderLibrary.h"
#include "support/game/MatchTest.h"

#include <set>

namespace test {

using namespace testing;

using LayoutsTest = MatchTest;

TEST_F(LayoutsTest, EveryClassNameHasALoader) {
    // The list is kept by hand, so a new class is covered only once its name is added here.
    for (const char* name : {"Widget",
                             "Button",
                             "Text",
                             "Skeleton",
                             "ButtonEx",
                             "ClippingRectangle",
                             "ListView",
                             "PageView",
                             "MultiPageView",
                             "MyMenu",
                             "MyUiButton",
                             "PopupDialog",
                             "QuestionDialog",
                             "HomeScene",
                             "SettingDialog",
                             "SelectionScene",
                             "SearchScene",
                             "PlayScene",
                             "BattleDialog",
                             "BattlePlayerView",
                             "VersusDialog",
                             "OpenChestDialog",
                             "CongratulationDialog",
                             "ChestUnavailableDialog",
                             "InviteVideoDialog",
                             "LeaderboardDialog",
                             "LeaderboardItem",
                             "AchievementItem",
                             "RankingDialog",
                             "MatchHistoryDialog",
                             "MatchHistoryItem",
                             "WaitingDialog",
                             "AutoFitBackground",
                             "ModeSelectionView",
                             "AvatarView",
                             "MedalView",
                             "UserInfoView",
                             "FreeChestView",
                             "WinnerChestView",
                             "LuxuryChestView",
                             "DailyGiftView",
                             "SpecialPackView",
                             "ModeButton",
                             "LotteryMoneyItem",
                             "LotteryCharacterItem",
                             "SelectionCharacterView",
                             "CharacterItem",
                             "WaitingView",
                             "MultilingualText",
                             "MultilingualButton",
                             "PlayerInfoView",
                             "LatencyLabel",
                             "MoneyLabel"}) {
        // Not fatal, so a single run names every class that lacks a loader.
        EXPECT_TRUE(engine::loaderLibrary().findLoader(name)) << name;
    }
}

TEST_F(LayoutsTest, EveryLayoutLoadsWithAllItsMembersBound) {
    // The match screen reads its room while it loads.
    fillRoom({});
    // Being sorted, the set makes the loading order independent of the order in which the
    // directory is listed.
    std::set<std::string> names;
    std::string allTexts;
    for (const auto& file :
         std::filesystem::directory_iterator(sourceFolder() / "assets/layouts")) {
        names.insert(file.path().stem());
        allTexts += engine::files().read("layouts/" + file.path().filename().string()).value();
    }
    // A file that others use holds only styles.
    std::erase_if(names, [&](const std::string& name) {
        // The newlines on both sides demand a whole line, so "use button_big" does not count as a
        // use of "button". All files must be read before this, since a layout may be used by one
        // listed later.
        return allTexts.find("\nuse " + name + "\n") != std::string::npos;
    });
    // Without this, an empty set would skip the loop below and the test would pass having loaded
    // nothing.
    ASSERT_THAT(names, Contains("home_scene"));

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::Handle<engine::Node> root = qx::readLayout(name);
        // Checked before the root, because a missing root ends the test at once and the logged
        // errors would go unreported.
        EXPECT_THAT(log.takeErrors(), IsEmpty());
        ASSERT_TRUE(root);
        // A root that is no LayoutBound gives null here and has only its errors and its existence
        // checked.
        if (auto* bound = dynamic_cast<qx::LayoutBound*>(root.get())) {
            EXPECT_THAT(bound->findUnboundMembers(), IsEmpty());
        }
        root->cleanUp();
    }
}

} // namespace test
