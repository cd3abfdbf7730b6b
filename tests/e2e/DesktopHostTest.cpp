/*
 * Starts the built game as a process of its own and judges it from outside, by its exit code, its
 * output and the files it leaves. The tests cover an orderly end by signal and three starts that
 * have to fail with a helpful message. Each run gets a temporary data folder, so runs don't see
 * each other's saves. For the disk faults, the files are read into memory before and after a
 * failed start and compared byte by byte.
 */
#include "engine/io/PropertyList.h"
#include "support/Process.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace test {

using namespace testing;

/// Keeps the game from starting a server of its own on the usual port.
constexpr const char* NoServer = "127.0.0.1:1";

/// Each file below a folder, by its path, with its bytes.
using Stock = std::map<std::filesystem::path, std::string>;

// Paths keep the folder in front, so two stocks can be compared only if they come from the same
// folder. Folders themselves are left out: a new empty one is no change.
Stock takeStock(const std::filesystem::path& folder) {
    Stock stock;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            stock[entry.path()] = bytes.str();
        }
    }
    return stock;
}

/// The files that one stock has and the other lacks or holds otherwise.
std::vector<std::filesystem::path> findChanges(const Stock& before, const Stock& after) {
    std::vector<std::filesystem::path> changes;
    for (const auto& [path, bytes] : before) {
        if (!after.contains(path) || after.at(path) != bytes) {
            changes.push_back(path);
        }
    }
    // Only paths that are new are added here. Those in both stocks were compared above, so a path
    // is listed once.
    for (const auto& [path, bytes] : after) {
        if (!before.contains(path)) {
            changes.push_back(path);
        }
    }
    return changes;
}

TEST(DesktopHostTest, ASignalEndsTheGameInOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TemporaryFolder data;
        Process game("vorlisk", {"--data-dir", data.getPath(), "--server", NoServer},
                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none", "VORLISK_DEBUG=1"});
        // The signal has to wait until the game is up. One that came before the game handles it
        // would kill the process by default, and the exit code would not be 0.
        ASSERT_TRUE(game.waitForOutput("[ADS] ")) << game.getOutput();
        game.signal(signal);

        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.getOutput(), AllOf(HasSubstr("silent"), Not(HasSubstr("error: "))));
        // The game has to have written something to its data folder by the time it ends.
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
    // Replaces one file of the complete copy, so it has to come after the copying. The chest has a
    // type but no name, and the message must give both the file and the missing field.
    copy.write("resources/json/chest_attr.json", R"({"chests": [{"type": 1}]})");

    Process game(program, {"--data-dir", copy.getPath() / "data", "--server", NoServer},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none"});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.getOutput(), HasSubstr(R"(json/chest_attr.json: "name" is missing)"));
}

TEST(DesktopHostTest, WithoutADisplayItSaysWhatToDo) {
    const TemporaryFolder data;
    // The X11 driver with an empty DISPLAY has nothing to connect to, whether or not the machine
    // running the test has a screen.
    Process game("vorlisk", {"--data-dir", data.getPath(), "--server", NoServer},
                 {"SDL_VIDEODRIVER=x11", "DISPLAY="});
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.getOutput(), HasSubstr("no display"));
}

TEST(DesktopHostTest, AFolderThatTakesNoFileStopsTheStartWithItsNameAndKeepsEverySave) {
    namespace fs = std::filesystem;
    // Some machines can't provide the small disk. The test is then skipped with the reason instead
    // of failing.
    if (const std::string why = SmallDisk::whyImpossible(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    constexpr std::size_t DiskBytes = 1024 * 1024;
    // With its own server, on the usual port, which this test's network has to itself.
    const std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none",
                                               "VORLISK_DEBUG=1"};
    for (const DiskFault& fault : DiskFaults) {
        const TemporaryFolder place;
        // Declared after the folder it lies in, so it is taken down first, and after the processes
        // below have gone.
        const SmallDisk disk(place.getPath(), DiskBytes);
        const fs::path data = place.getPath() / "data";
        const fs::path profile = data / "127.0.0.1_9933/default";
        {
            // The first run, on a disk that still works, creates the saves that the second must
            // not touch. The block ends this process before anything is read or broken.
            Process game("vorlisk", {"--data-dir", data}, environment);
            ASSERT_TRUE(game.waitForOutput(" is guest")) << game.getOutput();
            game.signal(SIGTERM);
            ASSERT_EQ(game.wait(), 0) << game.getOutput();
            EXPECT_THAT(game.getOutput(), Not(HasSubstr("error: ")));
        }
        // Only a match writes the store, so it comes from an earlier one.
        std::ofstream(profile / "key_values.plist") << engine::formatPropertyList({{"seri", 2}});
        const auto saved = takeStock(data);
        // Makes sure that there is something to lose: without the database and the profile,
        // finding no changes would prove little.
        ASSERT_TRUE(saved.contains(data / "server.db"));
        ASSERT_THAT(saved.at(profile / "vorlisk_game_data.json"), HasSubstr("guest"));

        (disk.*fault.cause)();
        // The fault is in place by now, so this start meets a folder that takes no file.
        Process again("vorlisk", {"--data-dir", data}, environment);
        EXPECT_EQ(again.wait(), 1) << fault.name;
        // The message has to name the folder, give the system's own reason for this fault and
        // point to the option that chooses another folder.
        EXPECT_THAT(again.getOutput(),
                    AllOf(HasSubstr("can't save in " + profile.string()),
                          HasSubstr(std::strerror(fault.error)), HasSubstr("--data-dir")));
        // Even a failed attempt to write must not have shortened, replaced or added a file.
        EXPECT_THAT(findChanges(saved, takeStock(data)), IsEmpty()) << fault.name;
    }
}

} // namespace test
