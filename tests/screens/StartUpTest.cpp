/*
 * Launches the game and checks what a player or the log gets to see when the start goes well,
 * meets a damaged or absent resource, or cannot save. The tests first prepare files in the
 * fixture's folder, then launch, then step the frames and look at the scene, the log or the files
 * on disk. One test runs the built program as a separate process instead, and the parameterised
 * test repeats its run for each entry of DiskFaults.
 */
#include "common/GameData.h"
#include "engine/app/Application.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Stage.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "scenes/LoadingScreen.h"
#include "support/Pictures.h"
#include "support/Process.h"
#include "support/SmallDisk.h"
#include "support/game/GameTest.h"

#include <cstring>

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

    // Four seconds stepped in the background must not count towards the loading time. The same
    // four seconds in the foreground bring up the picture, which shows that the first wait was
    // long enough to matter.
    application().enterBackground();
    stepSeconds(4);
    application().enterForeground();
    EXPECT_FALSE(findNode("tervalo.jpg"));
    stepSeconds(4);
    EXPECT_TRUE(findNode("tervalo.jpg"));
}

TEST_F(StartUpTest, AMalformedDefinitionFileStopsTheLaunchWithItsName) {
    // This is valid JSON with a number where the name goes, so the launch has to refuse the
    // content and not the syntax.
    folder.write("json/actors_attr.json", R"({"actors": [{"name": 7}]})");
    app.emplace();
    EXPECT_FALSE(application().launch());
    // ElementsAre with one matcher asks for exactly one error, which holds both the reason and the
    // file.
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
    // The copy stands in a folder of its own, away from the resources that belong to the build.
    std::filesystem::copy(buildFolder() / "bin/vorlisk", program);
    // The two SDL drivers let the process run without a window or a sound device.
    Process game(program, {"--server", "127.0.0.1:1", "--data-dir", folder.getPath() / "data"},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "VORLISK_DEBUG=1"});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.getOutput(),
                AllOf(HasSubstr("Choose small"), HasSubstr("can't start. json/achieve_attr.json")));
}

constexpr std::size_t DiskBytes = 256 * 1024;
constexpr const char* PreferenceFile = "vorlisk_game_data.json";
constexpr const char* StoreFile = "key_values.plist";

// Each parameter brings the member function that causes the fault, the errno expected from it, and
// a name for the test and its screenshot.
class SaveFailureTest : public LaunchTest, public WithParamInterface<DiskFault> {};

TEST_P(SaveFailureTest, IsToldOnceInAPopupAndDamagesNothingSaved) {
    if (const std::string why = SmallDisk::whyImpossible(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const std::filesystem::path data = folder.getPath() / "data";
    // The small disk has to stand at data before the two files are written there. The fault has to
    // come after them, because they are the saved state that must survive.
    const SmallDisk disk(data, DiskBytes);
    files().setWritablePath(data);
    const std::string preferences = R"({"5":"Ann","4":"guest7","2":"en"})";
    const std::string store = formatPropertyList({{"giftcday", 3}, {"seri", 2}});
    folder.write("data/" + std::string(PreferenceFile), preferences);
    folder.write("data/" + std::string(StoreFile), store);
    (disk.*GetParam().cause)();

    // The start saves the language, and the first match the daily gift.
    launch();
    step();
    vorlisk::Singleton<vorlisk::GameData>::get();
    stepSeconds(2);

    int popups = 0;
    // The visitor returns false for each node, so the search finds no match and goes on through
    // the whole tree.
    findNode([&](Node& node) {
        popups += dynamic_cast<vorlisk::PopupDialog*>(&node) != nullptr;
        return false;
    });
    // Two saves fail, as the two logged errors below show, yet the player is told once.
    EXPECT_EQ(popups, 1);
    saveScreenshot(std::string("save_failed_") + GetParam().name);
    EXPECT_THAT(textOf("contentLabel"),
                AllOf(HasSubstr(data.string()), HasSubstr(std::strerror(GetParam().error))));
    EXPECT_THAT(log.takeErrors(),
                UnorderedElementsAre(HasSubstr(PreferenceFile), HasSubstr(StoreFile)));
    // A failed save must leave the old text whole, neither cut short nor partly replaced.
    EXPECT_EQ(folder.read("data/" + std::string(PreferenceFile)), preferences);
    EXPECT_EQ(folder.read("data/" + std::string(StoreFile)), store);
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(OnADisk, SaveFailureTest, ValuesIn(DiskFaults),
                         [](const auto& fault) { return fault.param.name; });

} // namespace
} // namespace test
