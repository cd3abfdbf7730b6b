#include "support/Process.h"

#include <gmock/gmock.h>

#include <csignal>

namespace test {

using namespace testing;

/// Keeps the game from starting a server of its own on the usual port.
constexpr const char* NoServer = "127.0.0.1:1";

TEST(DesktopHostTest, ASignalEndsTheGameInOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TemporaryFolder data;
        Process game("vorlisk", {"--data-dir", data.getPath(), "--server", NoServer},
                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none", "VORLISK_DEBUG=1"});
        ASSERT_TRUE(game.waitForOutput("[ADS] ")) << game.getOutput();
        game.signal(signal);

        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.getOutput(), AllOf(HasSubstr("silent"), Not(HasSubstr("error: "))));
        EXPECT_FALSE(std::filesystem::is_empty(data.getPath()));
    }
}

TEST(DesktopHostTest, AFaultyDefinitionEndsTheStartUpAndIsNamed) {
    namespace fs = std::filesystem;
    // A second installation, since the program finds its resources beside itself.
    const TemporaryFolder copy;
    const fs::path program = copy.getPath() / "bin/vorlisk";
    fs::create_directory(program.parent_path());
    fs::copy_file(buildFolder() / "bin/vorlisk", program);
    fs::copy(buildFolder() / "resources", copy.getPath() / "resources",
             fs::copy_options::recursive);
    copy.write("resources/json/chest_attr.json", R"({"chests": [{"type": 1}]})");

    Process game(program, {"--data-dir", copy.getPath() / "data", "--server", NoServer},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none"});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.getOutput(), HasSubstr(R"(json/chest_attr.json: "name" is missing)"));
}

TEST(DesktopHostTest, WithoutADisplayItSaysWhatToDo) {
    const TemporaryFolder data;
    Process game("vorlisk", {"--data-dir", data.getPath(), "--server", NoServer},
                 {"SDL_VIDEODRIVER=x11", "DISPLAY="});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.getOutput(), HasSubstr("no display"));
}

} // namespace test
