/*
 * Tries the picture sets from the largest scale down and sets the engine up for the first whose
 * directory exists.
 */
#include "app/Resources.h"

#include "Settings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>

namespace vorlisk {
namespace {

struct ResourceSet {
    const char* directory;
    const char* folder;
    float contentScale;
    const char* logLine;
};

/// In order of preference. The last is the fallback, whether it exists or not.
constexpr std::array<ResourceSet, 3> ResourceSets{{
    {"auto/resources-ipadhd", "ipadhd", 4, "Choose large"},
    {"auto/resources-iphonehd", "iphonehd", 2, "Choose medium"},
    {"auto/resources-iphone", "iphone", 1, "Choose small"},
}};

} // namespace

void chooseResources() {
    const auto isInstalled = [](const ResourceSet& set) {
        return engine::files().isDirectory(set.directory);
    };
    // The search ends before the last set. When no earlier one is found, find_if returns that end,
    // which is the last set itself, so there is something to dereference in either case. With only
    // "iphonehd" installed, the scale is 2.
    const ResourceSet& set =
        *std::find_if(ResourceSets.begin(), ResourceSets.end() - 1, isInstalled);
    engine::log::debug("%s", set.logLine);
    engine::stage().setContentScale(set.contentScale);
    engine::files().setSearchPaths(
        {settings::LayoutFolder, "fonts", "spine", set.folder, set.directory});
}

} // namespace vorlisk
