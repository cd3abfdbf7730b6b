#include "engine/app/Application.h"
#include "engine/scene/Stage.h"
#include "scenes/LoadingScreen.h"
#include "support/Process.h"
#include "support/game/GameTest.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

using StartUpTest = LaunchTest;

TEST_F(StartUpTest, TheLoadingScreenComesFirstAndStandsStillInTheBackground) {
    launch();
    step();
    ASSERT_TRUE(findNode<vorlisk::LoadingScreen>());
    EXPECT_FALSE(stage().isFading());

    application().enterBackground();
    stepSeconds(4);
    application().enterForeground();
    EXPECT_FALSE(findNode("tervalo.jpg"));
    stepSeconds(4);
    EXPECT_TRUE(findNode("tervalo.jpg"));
}

TEST_F(StartUpTest, AMalformedDefinitionFileStopsTheLaunchWithItsName) {
    folder.write("json/actors_attr.json", R"({"actors": [{"name": 7}]})");
    app.emplace();
    EXPECT_FALSE(application().launch());
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AllOf(HasSubstr("can't start"), HasSubstr("json/actors_attr.json"))));
    EXPECT_FALSE(stage().isScenePending());
}

TEST_F(StartUpTest, ADamagedLayoutStopsTheLaunchWithItsName) {
    folder.write("layouts/battle_dialog.layout", "");
    app.emplace();
    EXPECT_FALSE(application().launch());
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AllOf(HasSubstr("can't start"), HasSubstr("battle_dialog.layout"))));
}

TEST_F(StartUpTest, AProgramWithoutItsResourcesSaysWhatIsMissingAndFails) {
    const auto program = folder.getPath() / "bin/vorlisk";
    std::filesystem::create_directory(program.parent_path());
    std::filesystem::copy(buildFolder() / "bin/vorlisk", program);
    Process game(program, {"--server", "127.0.0.1:1", "--data-dir", folder.getPath() / "data"},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "VORLISK_DEBUG=1"});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.getOutput(),
                AllOf(HasSubstr("Choose small"), HasSubstr("can't start. json/achieve_attr.json")));
}

} // namespace
} // namespace test
