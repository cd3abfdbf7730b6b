/*
 * Starts the desktop game from its command line. After parsing, main checks for a display and
 * hands over to play, which claims the profile, makes sure it can be written to, starts a local
 * server unless one was named, and points the bridge at the address. Then runGame launches the
 * application and runs it until it ends. Errors thrown on the way are printed by main and become a
 * failing exit code.
 */
#include "app/GameApp.h"
#include "client-kit/SmartFox.h"
#include "desktop/LocalServer.h"
#include "desktop/Profile.h"
#include "desktop/VideoCaptions.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "services/SocialManager.h"
#include "smartfox/SFBridge.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr const char* NoDisplayAdvice =
    "Vorlisk found no display to open its window on.\n"
    "Start it from a desktop session, or over \"ssh -X\". Without a display, ./test still plays\n"
    "the game, and leaves its pictures in build/screenshots/.\n";

constexpr const char* UnwritableAdvice =
    "can't save in %s: %s.\n"
    "Make that folder writable, free some room there, or choose another with --data-dir DIR.";
/// Written and removed at the start, since a failed save would otherwise be found only in play.
constexpr const char* ProbeName = ".can-save";
constexpr std::string_view ProbeContent = "yes";

/// How long the server gets, at the end, to take what was sent last, such as a match's rewards.
constexpr auto LastWordsTime = std::chrono::seconds(1);

struct Options {
    std::optional<std::string> server;
    std::string profile = "default";
    std::filesystem::path dataFolder = engine::userDataFolder() / vorlisk::GameApp::Name;
};

// The parser keeps references to these fields and fills them in later, so options must outlive the
// parsing.
void describe(CLI::App& command, Options& options) {
    command.add_option("--server", options.server, "Play on that server, not on this machine's")
        ->type_name("HOST[:PORT]");
    command
        .add_option("--profile", options.profile, "Play as another player, in a window of its own")
        ->type_name("NAME")
        ->capture_default_str();
    command.add_option("--data-dir", options.dataFolder, "Where the player's data is kept")
        ->type_name("DIR")
        ->capture_default_str();
}

/// Throws, naming the folder and the reason, when the folder does not take a file.
void requireWritable(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ProbeName;
    const std::error_code failure = engine::files().tryWrite(probe, ProbeContent);
    std::error_code ignored;
    // The probe is removed before the result is judged, so that a partly written one does not stay
    // behind. An error of the removal itself does not matter.
    std::filesystem::remove(probe, ignored);
    if (failure) {
        throw std::runtime_error(
            engine::format(UnwritableAdvice, folder.string(), failure.message()));
    }
}

bool runGame() {
    if (!engine::audio().openDevice()) {
        engine::log::info("There is no sound device, so the game is silent.");
    }

    // Created before the application is launched, and alive until run has returned.
    vorlisk::GameApp game;
    if (!engine::application().launch()) {
        return false;
    }
    vorlisk::SocialManager::getInstance()->initialize();
    desktop::translateVideoCaptions();
    return engine::application().run();
}

bool play(const Options& options) {
    // The fallback goes through parse as well, which adds the default port.
    const auto address = desktop::ServerAddress::parse(options.server.value_or("127.0.0.1"));
    // Its lock creates the folder, so this comes before the write test. It stays in scope for the
    // whole game, and with it the claim on the profile.
    const desktop::Profile profile(options.dataFolder, address, options.profile);
    requireWritable(profile.getFolder());
    engine::files().setWritablePath(profile.getFolder());

    std::optional<desktop::LocalServer> localServer;
    if (!options.server) {
        localServer.emplace(address.port, options.dataFolder);
    }
    sf::Bridge& bridge = sf::Bridge::getInstance();
    bridge.setServerAddress(address.host, address.port);

    const bool played = runGame();
    if (bridge.getClient()) {
        // Waits for at most a second. The local server was declared earlier in this function and
        // is destroyed only on return, so it can still take these last messages.
        bridge.getClient()->Flush(LastWordsTime);
        bridge.disconnect();
    }
    return played;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Vorlisk: race another player up to the star.\n"
                     "The arrows run and jump, and A attacks.");
    describe(command, options);
    // For --help or a wrong option this macro returns from main with the parser's exit code.
    CLI11_PARSE(command, argc, argv);

    for (const int signal : {SIGINT, SIGTERM}) {
        // The handler only asks for the exit, so the game can end in the normal way and play still
        // gets to its flush.
        std::signal(signal, [](int) { engine::Application::requestExit(); });
    }
    if (!engine::Window::isDisplayAvailable()) {
        std::fputs(NoDisplayAdvice, stderr);
        return EXIT_FAILURE;
    }
    try {
        return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlisk: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
