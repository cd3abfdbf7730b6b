/*
 * Walks through the screens and dialogs of the game and saves a screenshot of each, once per
 * language. Screens goes the real way from the loading screen to home, selection and search, while
 * the other tests start at home with a prepared player record and open dialogs there. The fixture
 * chooses frame and language from the test parameter, which save() also appends to the file name.
 * Server data is set up before the dialog that shows it opens, and pumpBridge() delivers the
 * replies for the lists.
 */
#include "screens/ScreenTest.h"

#include "InviteVideoPopup.h"
#include "QXLanguageSwitcher.h"
#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "common/RankManager.h"
#include "common/Texts.h"
#include "engine/render/ParticleSystem.h"
#include "interfaces/dialogs/CongratulationDialog.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/dialogs/QuestionDialog.h"
#include "interfaces/dialogs/RankingDialog.h"
#include "interfaces/dialogs/WaitingDialog.h"
#include "scenes/HomeScene.h"
#include "scenes/SearchScene.h"
#include "scenes/SelectionScene.h"

namespace test {
namespace {

using namespace testing;
using namespace vorlisk;

/// Leaves a picture of every screen and dialog: in English in the shortest window, and in
/// Vietnamese in the tallest. A missing picture or text is an error line, and so fails the test.
class GalleryTest : public ScreenTest, public WithParamInterface<std::string> {
protected:
    // The frame must be known when the base class is constructed, so isEnglish() is called before
    // this object is complete. That works because it is static and reads only the test parameter.
    GalleryTest() : ScreenTest(isEnglish() ? NormalFrame : TallFrame) {
        qx::LanguageSwitcher::getInstance()->changeLanguage(qx::Language(GetParam()));
    }

    static bool isEnglish() { return GetParam() == "en"; }

    static void save(const std::string& name) {
        // Until a button that was pressed has its size back.
        stepSeconds(0.2f);
        saveScreenshot(name + "_" + GetParam());
    }

    // The tap comes last, so the picture still shows the dialog, and the next step of the test
    // finds the screen or dialog beneath it.
    static void saveAndClose(const std::string& name) {
        save(name);
        tapOutside();
    }

    // Returns the base64 text of a tiny PNG, the form in which a player record keeps its avatar.
    // The one white corner pixel makes a flipped or rotated avatar visible in the picture.
    std::string makeAvatar(engine::Color3 color) {
        engine::Image* picture = engine::Image::create(2, 2);
        std::ranges::fill(picture->getPixels(), engine::Color4(color));
        picture->at(0, 0) = engine::White;
        picture->savePng(folder.getPath() / "avatar.png");
        return strbase64Encode(folder.read("avatar.png"));
    }
};

TEST_P(GalleryTest, Screens) {
    // The player is added on the server first, and the name that comes back is stored on the
    // device. The loading screen then finds a login and has no need to register a new player,
    // whose values would be different.
    DataManager::getInstance().setLoginName(server->addPlayer([](server::PlayerRecord& player) {
        player.level = 12;
        player.exp = 840;
        player.maxExp = 1200;
        player.money = 12500;
        player.winningStars = 6;
        player.luxuryChests = 2;
        player.character = "Cowgirl";
    }));
    restartAtLoadingScreen();
    // Each round takes 2 seconds plus the 0.2 of save(), so the pictures are taken at about 2.2,
    // 4.4 and 6.6 seconds. With two splashes of 3 seconds each, that hits the first, the second,
    // and the connecting screen after them.
    for (const char* picture : {"loading_logo", "loading_partner", "loading"}) {
        playSeconds(2);
        save(picture);
    }
    ASSERT_TRUE(reaches<HomeScene>());
    save("home");
    open<SelectionScene>();
    save("selection");

    const std::pair<GameMode, const char*> searches[] = {{GameMode::Pvp, "search_pvp"},
                                                         {GameMode::Ranking, "search_ranking"},
                                                         {GameMode::Bot, "search_bot"}};
    // Each search is cancelled before the next one, which leads back to the selection. The extra
    // second lets that screen settle before another scene is opened over it.
    for (const auto& [mode, picture] : searches) {
        open<SearchScene>(mode);
        save(picture);
        tap("cancelButton");
        ASSERT_TRUE(reaches<SelectionScene>());
        playSeconds(1);
    }
}

TEST_P(GalleryTest, Messages) {
    visitHome();
    showDialog(PopupDialog::openNode()->setContent(translate("coming_soon")));
    saveAndClose("dialog_popup");
    // The same dialog again with a longer text, to show how the message wraps in each language.
    showDialog(PopupDialog::openNode()->setContent(translate("wrong_version", {"16"})));
    saveAndClose("dialog_popup_long");
    showDialog(
        QuestionDialog::openNode()->setContent(translate("this_will_cost", {"Kessun", "1500"})));
    saveAndClose("dialog_question");
    // Comes last because it is left open: nothing after it has to reach the home screen.
    showDialog(WaitingDialog::openNode());
    save("dialog_waiting");
}

TEST_P(GalleryTest, ClosedChests) {
    // Without a free chest that is ready, the press shows the details of the chest rather than
    // opening it. The reset has to come before the home screen is entered.
    ChestManager::getInstance().resetFreeChest();
    visitHome([](server::PlayerRecord& player) { player.winningStars = 4; });
    save("home_chests_closed");
    for (const std::string chest : {"free", "winner", "luxury"}) {
        press(chest + "ChestButton");
        saveAndClose("dialog_details_" + chest);
    }
}

TEST_P(GalleryTest, Lotteries) {
    visitHome([](server::PlayerRecord& player) {
        player.winningStars = 10;
        player.luxuryChests = 3;
    });
    save("home_chests_ready");
    auto& chests = ChestManager::getInstance();
    // Positions of the prizes that openChest() is told to draw. Fixed ones give the same picture
    // on each run, with gold for two chests and a character for the winner chest.
    constexpr std::size_t GoldIndex = 4;
    constexpr std::size_t CharacterIndex = 6;
    for (const std::string name : {Chest::Free, Chest::Winner, Chest::Luxury}) {
        const Chest& chest = chests.findChest(name);
        chests.openChest(chest, name == Chest::Winner ? CharacterIndex : GoldIndex, [] {});
        // Far enough into the opening to have the chest on screen, yet before the prize, which the
        // wait for the particles below catches.
        stepSeconds(1.3f);
        save("dialog_opening_" + name);
        ASSERT_TRUE(stepUntil([] { return findNode<engine::ParticleSystem>(); }, 20));
        saveAndClose("dialog_lottery_" + name);
    }
    showDialog(CongratulationDialog::openNode()->setupChest(5000));
    saveAndClose("dialog_congratulation_gold");
    showDialog(CongratulationDialog::openNode()->setupCharacter(
        CharacterManager::getInstance().findCharacter("Frankeinstein")));
    save("dialog_congratulation_character");
}

TEST_P(GalleryTest, Lists) {
    visitHome([](server::PlayerRecord& player) {
        player.achievementList = "match_winner,2,40,0;star_catcher,0,10,0;brick_breaker,1,15,0;"
                                 "coin_collector,2,700,0;";
    });
    int rivals = 0;
    for (const char* name : {"Skyhopper", "Nguyễn Thị Hương", "Maximilian Wunderbar", "Bo",
                             "Trần Quốc Việt", "brickbreaker99", "Luna", "Mr. Moo", "Ziggy"}) {
        // The step of 310 takes nine rivals from 3400 down to 920, so that the lists show badges
        // of many ranks.
        const int rating = 3400 - 310 * rivals;
        const std::string avatar = rivals % 3 == 1 ? makeAvatar({230, 90, 140}) : "";
        // Elements in braces are evaluated from left to right, and the rating and avatar above
        // used the old count. For the first rival the count goes from 0 to 1, so the match is a
        // win; the second is a draw and the third a loss.
        server->getRecords().addMatch(playerName,
                                      {addRival(name, rating, avatar), rating, ++rivals % 3, 0});
    }
    const auto& ranks = RankManager::getInstance();
    auto* ranking = showDialog(RankingDialog::openNode()->setRank(ranks.getRankOrLowest(0)));
    save("dialog_ranking_lowest");
    // The dialog is still open, and setRank() changes it in place.
    ranking->setRank(ranks.getRankOrLowest(2000));
    save("dialog_ranking");

    press("historyButton");
    pumpBridge();
    saveAndClose("dialog_history");
    press("leaderboardButton");
    // save() would let 0.2 seconds pass first. The direct call takes the waiting state right after
    // the press, before pumpBridge() fills the list.
    saveScreenshot("dialog_leaderboard_waiting_" + GetParam());
    pumpBridge();
    save("dialog_leaderboard");
    press("achievementButton");
    save("dialog_achievements");
}

TEST_P(GalleryTest, SettingsAndOffers) {
    visitHome([](server::PlayerRecord& player) { player.luxuryChests = 2; });
    press("onSettingButtonPressed");
    press("musicButton");
    save("dialog_settings");
    press("closeButton");

    // The dialog is filled only after showDialog() has returned, unlike the congratulation, which
    // is set up before it is shown. The numbers 2 and 5 have to match the five videos of the text.
    showDialog(InviteVideoDialog::openNode())
        ->showMe(nullptr, isEnglish() ? "New Hero" : "Nhân vật mới",
                 isEnglish() ? "Watch five videos to unlock this hero."
                             : "Xem năm video để mở khóa nhân vật này.",
                 "Tracy", 2, 5, translate("video"), true);
    saveAndClose("dialog_invite_video");
    showDialog(InviteVideoDialog::openNode())
        ->showMeForChest(nullptr, translate("luxury_chest"), translate("special_characters", {"2"}),
                         "anim_close_chestlux_1.png", 3, translate("open"));
    save("dialog_invite_chest");
}

// Names the runs after their language, such as "Screens/en", so that one language can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(, GalleryTest, Values("en", "vi"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace test
