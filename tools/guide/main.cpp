// Rewrites the "GoalPos" layer of level files: see docs/levels.md.

#include "Loops.h"
#include "QXDataHandler.h"
#include "Route.h"
#include "app/Resources.h"
#include "common/CharacterManager.h"
#include "common/GameData.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessView.h"
#include "engine/scene/Stage.h"
#include "smartfox/SFBridge.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace guide {
namespace {

using engine::files;

/// The bot reads the game's data, which saves itself as it loads: keeps that out of anybody's way.
void loadDefaultGameData() {
    std::string folder = std::filesystem::temp_directory_path() / "vorlisk-guide-XXXXXX";
    if (!mkdtemp(folder.data())) {
        throw std::runtime_error("can't make a temporary folder");
    }
    files().setWritablePath(folder);
    vorlisk::Singleton<vorlisk::GameData>::get();
    std::filesystem::remove_all(folder);
}

void startEngine() {
    // There is no preference file: every switch, which here means the sound's, reads as off.
    static qx::DataHandler preferences(0);
    preferences.setCallback([](std::size_t, const std::string&, std::string& value) {
        value = "0";
        return true;
    });
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::stage().setView(std::make_unique<engine::HeadlessView>(engine::Size{320, 480}));
    vorlisk::chooseResources();
    loadDefaultGameData();
    // It never connects, but the roster listens to it.
    sf::Bridge::getInstance().initialize();
    vorlisk::CharacterManager::getInstance().initialize();
}

std::string toLayerData(const std::vector<Signpost>& route, int columns, int rows) {
    std::vector grid(rows, std::vector(columns, 0));
    for (const Signpost& signpost : route) {
        grid[rows - 1 - signpost.place.y][signpost.place.x] = gidOf(signpost.move);
    }
    std::vector<std::string> lines;
    for (const std::vector<int>& row : grid) {
        lines.push_back(fmt::format("{}", fmt::join(row, ",")));
    }
    return fmt::format("<data encoding=\"csv\">\n{}\n", fmt::join(lines, ",\n"));
}

/// Edits the text, so that the rest of the file stays just as the editor wrote it.
bool replaceGuidance(const std::filesystem::path& file, const std::string& layerData) {
    std::string text = files().read(file).value();
    const std::size_t begin = text.find("<data", text.find("name=\"GoalPos\""));
    text.replace(begin, text.find("</data>", begin) - begin, layerData);
    return files().write(file, text);
}

/// Names only the highest ones, since everything below a bad spot depends on it.
void reportDeadEnds(const std::string& name, const std::vector<Signpost>& route, int rows) {
    constexpr std::size_t MostListed = 12;
    std::vector<std::string> cells;
    for (auto each = route.rbegin(); each != route.rend(); ++each) {
        if (each->isDeadEnd) {
            cells.push_back(fmt::format("({}, {})", each->place.x, rows - 1 - each->place.y));
        }
    }
    fmt::print("{}: {} places, {} of them dead ends {}\n", name, route.size(), cells.size(),
               fmt::join(std::span(cells).first(std::min(cells.size(), MostListed)), " "));
}

bool guideLevel(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file) || file.parent_path().filename() != "map") {
        throw std::runtime_error("expected a level file in a folder named \"map\"");
    }
    files().addResourceRoot(file.parent_path().parent_path());
    Rehearsal rehearsal(file.stem());
    std::vector<Signpost> route = findRoute(rehearsal);
    breakLoops(rehearsal, route);

    reportDeadEnds(file.filename(), route, rehearsal.getRows());
    return replaceGuidance(file, toLayerData(route, rehearsal.getColumns(), rehearsal.getRows())) &&
           std::ranges::none_of(route, &Signpost::isDeadEnd);
}

} // namespace
} // namespace guide

int main(int argc, char** argv) try {
    if (argc != 2) {
        fmt::print(stderr, "Usage: vorlisk-guide assets/map/NAME.tmx\n");
        return EXIT_FAILURE;
    }
    guide::startEngine();
    return guide::guideLevel(std::filesystem::absolute(argv[1])) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vorlisk-guide: {}\n", error.what());
    return EXIT_FAILURE;
}
