#include "app/GameApp.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "services/SocialManager.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* NoDisplayAdvice =
    "Vorlisk found no display to open its window on.\n"
    "Start it from a desktop session, or over \"ssh -X\". Without a display, ./test still plays\n"
    "the game, and leaves its pictures in build/screenshots/.\n";

struct Options {
    std::filesystem::path dataFolder = engine::userDataFolder() / vorlisk::GameApp::Name;
};

void describe(CLI::App& command, Options& options) {
    command.add_option("--data-dir", options.dataFolder, "Where the player's data is kept")
        ->type_name("DIR")
        ->capture_default_str();
}

bool play(const Options& options) {
    engine::files().setWritablePath(options.dataFolder);
    if (!engine::audio().openDevice()) {
        engine::log::info("There is no sound device, so the game is silent.");
    }

    vorlisk::GameApp game;
    if (!engine::application().launch()) {
        return false;
    }
    vorlisk::SocialManager::getInstance()->initialize();
    return engine::application().run();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Vorlisk: race another player up to the star.\n"
                     "The arrows run and jump, A attacks, and Escape goes back.");
    describe(command, options);
    CLI11_PARSE(command, argc, argv);

    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { engine::Application::requestExit(); });
    }
    if (!engine::Window::isDisplayAvailable()) {
        std::fputs(NoDisplayAdvice, stderr);
        return EXIT_FAILURE;
    }
    return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
