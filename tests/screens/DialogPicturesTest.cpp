/*
 * Opens one dialog after another over the home screen and saves a screenshot of each, running
 * every test once per language. The fixture takes the window frame and the language from the test
 * parameter, and save() puts that parameter into the file name, so the two runs do not overwrite
 * each other. A test first shapes the player record through visitHome(), then opens dialogs by
 * pressing buttons or through showDialog(). Lists that come from the server are pictured after
 * pumpBridge() has brought the reply.
 */
#include "screens/DialogTest.h"

#include "InviteVideoPopup.h"
#include "QXLanguageSwitcher.h"
#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/RankManager.h"
#include "common/Texts.h"
#include "engine/render/ParticleSystem.h"
#include "interfaces/dialogs/CongratulationDialog.h"
#include "interfaces/dialogs/RankingDialog.h"
#include "interfaces/nodes/LotteryItems.h"

namespace test {
namespace {

using namespace testing;
using namespace vorlisk;

/// Leaves a picture of every dialog: in English in the shortest window, and in Vietnamese in the
/// tallest. A missing picture or text is an error line, and so fails the test.
class DialogPicturesTest : public DialogTest, public WithParamInterface<std::string> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works
    // in the initializer list.
    DialogPicturesTest() : DialogTest(isEnglish() ? NormalFrame : TallFrame) {
        qx::LanguageSwitcher::getInstance()->changeLanguage(qx::Language(GetParam()));
    }

    static bool isEnglish() { return GetParam() == "en"; }

    static void save(const std::string& name) {
        // Until a button that was pressed has its size back.
        stepSeconds(0.2f);
        saveScreenshot("dialog_" + name + "_" + GetParam());
    }

    static void saveAndClose(const std::string& name) {
        save(name);
        tapOutside();
    }

    // Fills a 2x2 picture with the colour, makes one pixel white, and passes it through a PNG file
    // to get the base64 text that a player record holds. Each call overwrites the same avatar.png,
    // so it is read back at once.
    std::string makeAvatar(engine::Color3 color) {
        engine::Image* picture = engine::Image::create(2, 2);
        std::ranges::fill(picture->getPixels(), engine::Color4(color));
        picture->at(0, 0) = engine::White;
        picture->savePng(folder.getPath() / "avatar.png");
        return strbase64Encode(folder.read("avatar.png"));
    }
};

TEST_P(DialogPicturesTest, ClosedChests) {
    ChestManager::getInstance().resetFreeChest();
    visitHome([](server::PlayerRecord& player) { player.winningStars = 4; });
    save("chests_closed");
    for (const std::string chest : {"free", "winner", "luxury"}) {
        press(chest + "ChestButton");
        saveAndClose("details_" + chest);
    }
}

TEST_P(DialogPicturesTest, Lotteries) {
    visitHome([](server::PlayerRecord& player) {
        player.winningStars = 10;
        player.luxuryChests = 3;
    });
    save("chests_ready");
    auto& chests = ChestManager::getInstance();
    for (const std::string name : {Chest::Free, Chest::Winner, Chest::Luxury}) {
        const Chest& chest = chests.findChest(name);
        // The winner chest is given prize index 6 and the others 4, so that the pictures do not
        // depend on chance.
        chests.openChest(chest, name == Chest::Winner ? 6 : 4, [] {});
        stepSeconds(1.3f);
        save("opening_" + name);
        // The particles mark the moment when the prize is on show. If none appear within the
        // limit, the assertion ends the whole test, since the later pictures would show the wrong
        // thing.
        ASSERT_TRUE(stepUntil([] { return findNode<engine::ParticleSystem>(); }, 20));
        saveAndClose("lottery_" + name);
    }
    showDialog(CongratulationDialog::openNode()->setupChest(5000));
    saveAndClose("congratulation_gold");
    showDialog(CongratulationDialog::openNode()->setupCharacter(
        CharacterManager::getInstance().findCharacter("Frankeinstein")));
    save("congratulation_character");
}

TEST_P(DialogPicturesTest, Lists) {
    visitHome([](server::PlayerRecord& player) {
        player.achievementList = "match_winner,2,40,0;star_catcher,0,10,0;brick_breaker,1,15,0;"
                                 "coin_collector,2,700,0;";
    });
    int rivals = 0;
    for (const char* name : {"Skyhopper", "Nguyễn Thị Hương", "Maximilian Wunderbar", "Bo",
                             "Trần Quốc Việt", "brickbreaker99", "Luna", "Mr. Moo", "Ziggy"}) {
        // Ratings fall from 3400 for the first name to 3400 - 310 * 8 = 920 for the ninth, which
        // spreads the rows over many ranks. Names 2, 5 and 8 get an avatar.
        const int rating = 3400 - 310 * rivals;
        const std::string avatar = rivals % 3 == 1 ? makeAvatar({230, 90, 140}) : "";
        // The counter rises inside the braces, after the rating and the avatar were worked out
        // from its old value. The results therefore run 1, 2, 0, 1 and so on: win, draw, loss.
        server.getRecords().addMatch(playerName,
                                     {addRival(name, rating, avatar), rating, ++rivals % 3, 0});
    }
    const auto& ranks = RankManager::getInstance();
    auto* ranking = showDialog(RankingDialog::openNode()->setRank(ranks.getRankOrLowest(0)));
    save("ranking_lowest");
    ranking->setRank(ranks.getRankOrLowest(2000));
    save("ranking");

    press("historyButton");
    pumpBridge();
    // The tap closes the history alone: the ranking dialog beneath must stay, as its leaderboard
    // button is pressed next.
    saveAndClose("history");
    press("leaderboardButton");
    // Calls saveScreenshot() directly, without the 0.2 seconds of save(), to catch the dialog
    // before the reply is pumped. The prefix has to be spelled out here.
    saveScreenshot("dialog_leaderboard_waiting_" + GetParam());
    pumpBridge();
    save("leaderboard");
    press("achievementButton");
    save("achievements");
}

TEST_P(DialogPicturesTest, SettingsAndOffers) {
    visitHome([](server::PlayerRecord& player) { player.luxuryChests = 2; });
    press("onSettingButtonPressed");
    press("musicButton");
    save("settings");
    press("closeButton");

    showDialog(InviteVideoDialog::openNode())
        ->showMe(nullptr, isEnglish() ? "New Hero" : "Nhân vật mới",
                 isEnglish() ? "Watch five videos to unlock this hero."
                             : "Xem năm video để mở khóa nhân vật này.",
                 "Tracy", 2, 5, translate("video"), true);
    saveAndClose("invite_video");
    showDialog(InviteVideoDialog::openNode())
        ->showMeForChest(nullptr, translate("luxury_chest"), translate("special_characters", {"2"}),
                         "anim_close_chestlux_1.png", 3, translate("open"));
    save("invite_chest");
}

// The parameter itself becomes the end of the test name, as in "Lists/vi". GoogleTest accepts only
// letters, digits and underscores there, which a new language code must respect.
INSTANTIATE_TEST_SUITE_P(, DialogPicturesTest, Values("en", "vi"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace test
