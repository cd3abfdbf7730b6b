/*
 * Checks the screen where a character is chosen before a search: the strip of cells, the animated
 * preview, the badges and the offers to buy or win a character. The tests drive it by taps and
 * drags, then compare the labels and skeletons with the server's record and the captured reports.
 * The offers are hidden in normal play, so `tapOffer` makes them visible first.
 */
#include "screens/ScreenTest.h"

#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/Texts.h"
#include "engine/skeleton/SkeletonNode.h"
#include "interfaces/dialogs/ChestUnavailableDialog.h"
#include "interfaces/dialogs/OpenChestDialog.h"
#include "interfaces/dialogs/QuestionDialog.h"
#include "scenes/HomeScene.h"
#include "scenes/SearchScene.h"
#include "scenes/SelectionScene.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;
using namespace vorlisk;

class SelectionSceneTest : public ScreenTest {
protected:
    void openOn(const std::string& character, int money = 0) {
        logIn([&](auto& player) {
            player.character = character;
            player.money = money;
        });
        open<SelectionScene>();
    }

    // The node with the character's name is a holder; its first child is the cell that is scaled
    // and tapped.
    static Node* cellOf(const std::string& name) { return findNode(name)->getChildren().front(); }

    /// The animations of the skeletons that show.
    static Strings getPreviews() {
        Strings animations;
        for (Node* node : findNode("characterView")->getChildren()) {
            if (node->isVisible()) {
                // A cast to a reference, so a visible child that is not a skeleton throws instead
                // of being passed over.
                animations.push_back(dynamic_cast<SkeletonNode&>(*node).getAnimationName());
            }
        }
        return animations;
    }

    /// Everybody owns every character, so the screen itself never shows an offer.
    static void tapOffer(const char* button) {
        // `partOf` also finds hidden nodes, which `findNode` does not.
        partOf(findNode<SelectionScene>(), button)->setVisible(true);
        tap(button);
    }
};

TEST_F(SelectionSceneTest, EachCharacterCanBeReachedByItsCellAndIsPreviewedAlone) {
    openOn("Peter");
    for (const Character& character : CharacterManager::getInstance().getCharacters()) {
        tap(cellOf(character.getName()));
        // Lets the strip and the cell's scaling come to rest before they are measured.
        playSeconds(1);
        EXPECT_EQ(textOf("nameLabel"), character.getName());
        // A list of exactly one: the preview of the previous character must be hidden again.
        EXPECT_THAT(getPreviews(), ElementsAre(character.getName() + "_idle"));
        EXPECT_NEAR(cellOf(character.getName())->getScale(), 1, 0.001);
        EXPECT_TRUE(findNode("chooseButton"));
    }
    // The loop ended on another character, so Joker's cell has shrunk back from 1 to 0.8.
    EXPECT_FLOAT_EQ(cellOf("Joker")->getScale(), 0.8f);
}

TEST_F(SelectionSceneTest, TheBadgesTellHowACharacterIsGained) {
    openOn("Peter");
    const std::pair<const char*, Strings> cases[] = {
        {"Kessun", {}},
        {"Tracy", {"crownSprite", "freeSprite"}},
        {"Robot", {"crownSprite", "vipSprite"}},
        {"Rose", {"crownSprite", "vipSprite"}},
        {"Corey", {"crownSprite", "newSprite"}},
    };
    // Copies each case on purpose, as `expected` is extended below.
    for (auto [name, expected] : cases) {
        Strings shown;
        cellOf(name)->forEachInTree([&](Node& node) {
            if (node.isVisible() && node.getName().ends_with("Sprite")) {
                shown.push_back(node.getName());
            }
        });
        // These three are visible in every cell, so the table lists only the badges. "Kessun" has
        // none and must show just these.
        expected.insert(expected.end(), {"backgroundSprite", "avatarSprite", "checkSprite"});
        EXPECT_THAT(shown, UnorderedElementsAreArray(expected)) << name;
    }
}

TEST_F(SelectionSceneTest, AChoiceReachesTheServerAndStartsTheSearchOfItsMode) {
    logIn([](auto& player) { player.character = "Robot"; });
    open<SelectionScene>(GameMode::Ranking);
    EXPECT_EQ(textOf("nameLabel"), "Robot");
    const Vec2 strip = centerOf(*findNode("pageView"));
    // A drag to the left moves on by one character, here from Robot to Tracy.
    drag(strip, strip - Vec2{90, 0}, 60);
    playSeconds(1);

    tap("chooseButton");
    ASSERT_TRUE(reaches<SearchScene>());
    // The choice is sent without the test waiting for it; `getRecord` flushes the bridge before it
    // reads.
    EXPECT_EQ(getRecord().character, "Tracy");
    EXPECT_THAT(analytics.take(), ElementsAre("Character|Choose|Tracy|-1", "Ranking Match"));
    // The search has taken over the ranking mode that the selection was opened with.
    EXPECT_TRUE(findNode("rankModeButton") && !findNode("pvpModeButton"));
}

TEST_F(SelectionSceneTest, AnUnknownCharacterOpensTheFirstPageAndCloseGoesHome) {
    openOn("Nobody");
    // Takes the expected assertions out of the log; any other error would fail the match.
    EXPECT_THAT(log.takeErrors(), Each(AssertionIn("findCharacter")));
    EXPECT_EQ(textOf("nameLabel"), "Peter");
    EXPECT_THAT(getPreviews(), ElementsAre("Peter_idle"));
    tap("bt_close");
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(SelectionSceneTest, TheOffersTellWhatIsMissingAndTakeNothing) {
    // 1500 is too little for Cowgirl but exactly the price of Kessun, so one amount covers both
    // answers.
    openOn("Cowgirl", 1500);
    tapOffer("goldButton");
    EXPECT_EQ(confirmPopup(), translate("need_more_gold"));
    playSeconds(1);

    tap(cellOf("Kessun"));
    playSeconds(1);
    tapOffer("goldButton");
    ASSERT_TRUE(awaitDialog<QuestionDialog>());
    EXPECT_EQ(textOf("contentLabel"), translate("this_will_cost", {"Kessun", "1500"}));
    tap("onOkButtonPressed");
    playSeconds(1);
    // Even after the player agrees to the price, no money has been taken.
    EXPECT_EQ(getRecord().money, 1500);

    tapOffer("openWinnerChestButton");
    ASSERT_TRUE(awaitDialog<ChestUnavailableDialog>());
    // Only the two refusals are reported; the agreed purchase of Kessun adds nothing.
    EXPECT_THAT(analytics.take(),
                ElementsAre("Characters|Buy by gold |Not enough gold - Cowgirl|-1",
                            "Character|Open Winner Chest - Kessun|Not available|-1"));
    press("okButton");

    // With 10 stars the same button opens the chest dialog instead of the refusal. Leaving it by a
    // tap outside must keep all 10.
    ChestManager::getInstance().addWinningStars(10, nullptr);
    pumpBridge();
    tapOffer("openWinnerChestButton");
    ASSERT_TRUE(awaitDialog<OpenChestDialog>());
    tapOutside();
    EXPECT_EQ(getRecord().money, 1500);
    EXPECT_EQ(getRecord().winningStars, 10);
}

} // namespace
} // namespace test
