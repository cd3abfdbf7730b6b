#pragma once

#include "engine/io/Files.h"
#include "support/EngineTest.h"

#include <set>

namespace test {

struct ResourceSet {
    std::string name;
    std::string folder;
    float scale;

    /// Where the build puts this set for the tests, whichever set the game is built with.
    std::filesystem::path getRoot() const { return sourceFolder() / "build/resource-sets" / name; }
};

inline std::ostream& operator<<(std::ostream& stream, const ResourceSet& set) {
    return stream << set.name;
}

inline const ResourceSet ResourceSets[] = {
    {"small", "auto/resources-iphone", 1},
    {"medium", "auto/resources-iphonehd", 2},
    {"large", "auto/resources-ipadhd", 4},
};

/// The base of tests that run once with each resource set.
class ResourceSetTest : public EngineTest, public testing::WithParamInterface<ResourceSet> {
protected:
    ResourceSetTest() {
        engine::files().addResourceRoot(GetParam().getRoot());
        engine::files().setSearchPaths({"fonts", "spine", GetParam().folder});
        engine::stage().setContentScale(GetParam().scale);
    }

    /// The files of the set's own folder that have an extension, by the names that the game uses.
    static std::set<std::string> filesOfType(const std::string& extension) {
        const auto folder = GetParam().getRoot() / GetParam().folder;
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == extension) {
                names.insert(entry.path().lexically_relative(folder));
            }
        }
        return names;
    }
};

} // namespace test
