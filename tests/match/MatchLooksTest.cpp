/*
 * Drives the player card and a complete match frame by frame, checking nodes by name and saving
 * pictures of the stages. The card test chains setters on one view and looks at what remains. The
 * match test runs once per frame size and language; its room and the opponent's nickname are in
 * place before the screen opens. The opponent's messages then decide three rounds, so the outcome
 * doesn't depend on how the keys are played.
 */
#include "common/CharacterManager.h"
#include "common/LanguageSwitcher.h"
#include "engine/core/Format.h"
#include "interfaces/dialogs/VersusDialog.h"
#include "smartfox/requests/SFMatchRequests.h"
#include "smartfox/utils/SFRoomVariableNames.h"
#include "support/game/MatchTest.h"

namespace test {
namespace {

using namespace engine;
using namespace vorlisk;

using PlayerCardTest = GameTest;

TEST_F(PlayerCardTest, ShowsOnlyWhatItWasLastGiven) {
    const auto& characters = CharacterManager::getInstance().getCharacters();
    BattlePlayerView* card = add(BattlePlayerView::openNode());
    card->setCharacter(characters[0])->setCharacter(characters[1])->setStar(2)->setStar(1);
    // The third star is refused with a logged error, and the single star set before it stays. The
    // name has 15 characters, of which 12 are kept and followed by three dots.
    card->setStar(3)->setDisplayName("Fifteen letters");
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(AssertionIn("setStar")));
    EXPECT_TRUE(findNode("starSprite0") && !findNode("starSprite1"));
    EXPECT_EQ(findNode("characterSprite")->getChildren().size(), 1u);
    EXPECT_EQ(textOf("nameLabel"), "Fifteen lett...");

    card->setMirrored(true);
    const Node* name = findNode("nameLabel");
    EXPECT_LT(centerOf(*name).x, centerOf(*findNode("characterSprite")).x);
    // Mirroring swaps the sides, but the label's own x axis must still point right, or the name
    // would read backwards.
    EXPECT_GT(name->getTransformToWorld().xAxis.x, 0);
}

/// The tall window is shown in Vietnamese, whose texts are the longer ones.
class MatchLooksTest : public testing::WithParamInterface<bool>, public MatchTest {
protected:
    MatchLooksTest() : MatchTest(GetParam() ? TallFrame : NormalFrame) {
        if (GetParam()) {
            qx::LanguageSwitcher::getInstance()->changeLanguage(qx::Language::Vietnamese);
        }
    }

    static void shoot(const std::string& name) {
        saveScreenshot("match_" + name + (GetParam() ? "_tall" : ""));
    }
};

TEST_P(MatchLooksTest, EveryStageOfAMatchIsDrawn) {
    const Setup setup{.mode = GameMode::Pvp, .mapName = GetParam() ? "jungle" : "rock"};
    fillRoom(setup);
    opponent->setRoomVariables({{sf::variable::nickname(2), "Nguyễn Thị Minh Khai"}});
    pumpBridge();
    openScreen(setup);
    playSeconds(0.8f);
    ASSERT_TRUE(findNode<VersusDialog>());
    shoot("versus");
    playTo(PlayScreen::State::WaitingForReady);
    playSeconds(0.5f);
    shoot("countdown");

    // Wins of 2, 1, 1 leave the match open after two rounds, so a third is played and pictured.
    for (int round = 1; const int winner : {2, 1, 1}) {
        playTo(PlayScreen::State::Simulating);
        pressKey(Key::Right);
        hitKey(Key::Up);
        playSeconds(0.5f);
        if (round == 1) {
            shoot("play");
        }
        releaseKey(Key::Right);
        receive(sf::EndRoundRequest().setRound(round).setPlayerWin(winner));
        playSeconds(2.6f);
        shoot(format("result_%d", round++));
        closeResult();
    }
}

INSTANTIATE_TEST_SUITE_P(, MatchLooksTest, testing::Bool());

} // namespace
} // namespace test
