/*
 * Takes the game through its loading stages, the home screen, the selection and a search of each
 * mode, and saves a screenshot at every stop. One walk runs per `SceneLook`, which sets the frame
 * size and language before the first screen is drawn. The pictures are not compared here; the
 * assertions only check that each screen arrives.
 */
#include "QXLanguageSwitcher.h"
#include "SceneTest.h"
#include "support/Pictures.h"

namespace test {

using namespace engine;
using namespace vorlisk;

struct SceneLook {
    const char* name;
    Size frame;
    bool vietnamese;
};

class ScenePicturesTest : public SceneTest, public testing::WithParamInterface<SceneLook> {
protected:
    ScenePicturesTest() : SceneTest(GetParam().frame) {
        // Only the Vietnamese look switches; the others keep the language that the launch gave
        // them.
        if (GetParam().vietnamese) {
            qx::LanguageSwitcher::getInstance()->changeLanguage(qx::Language::Vietnamese);
        }
    }

    // "home" in the look "vi" becomes "home-vi", so the looks do not overwrite each other's
    // pictures.
    static void save(const std::string& screen) { saveScreenshot(screen + "-" + GetParam().name); }
};

TEST_P(ScenePicturesTest, EveryScreenDraws) {
    server.emplace();
    DataManager::getInstance().setLoginName(server->addPlayer([](auto& player) {
        player.level = 12;
        player.exp = 840;
        player.maxExp = 1200;
        player.money = 12500;
        player.winningStars = 6;
        player.luxuryChests = 2;
        player.character = "Cowgirl";
    }));
    restartAtLoadingScreen();
    // The stages are told apart by time alone: the pictures fall at 2.2, 4.4 and 6.6 seconds after
    // the restart.
    for (const char* stageName : {"loading-logo", "loading-partner", "loading"}) {
        playSeconds(2.2f);
        save(stageName);
    }
    ASSERT_TRUE(reaches<HomeScene>());
    save("home");
    open<SelectionScene>();
    save("selection");

    const std::pair<GameMode, const char*> searches[] = {{GameMode::Pvp, "search-pvp"},
                                                         {GameMode::Ranking, "search-ranking"},
                                                         {GameMode::Bot, "search-bot"}};
    for (const auto& [mode, picture] : searches) {
        open<SearchScene>(mode);
        save(picture);
        tap("cancelButton");
        ASSERT_TRUE(reaches<SelectionScene>());
        playSeconds(1);
    }
}

// With the empty prefix and this name function a test is called
// `ScenePicturesTest.EveryScreenDraws/vi`, so the look names must stay unique.
INSTANTIATE_TEST_SUITE_P(, ScenePicturesTest,
                         testing::Values(SceneLook{"en", NormalFrame, false},
                                         SceneLook{"vi", NormalFrame, true},
                                         SceneLook{"tall", TallFrame, false}),
                         [](const auto& look) { return look.param.name; });

} // namespace test
