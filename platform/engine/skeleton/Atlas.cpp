/*
 * Reads an atlas file into one texture and a map of named regions. The texture is loaded first
 * because each region is checked against its pixel size, and a fault in one region rejects the
 * whole atlas.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/render/TextureCache.h"
#include "engine/skeleton/JsonFile.h"

#include <filesystem>

namespace engine {
namespace {

using json::Json;

bool liesWithin(const Rect& inner, Size size) {
    const Rect outer{{}, size};
    return inner.size.width > 0 && inner.size.height > 0 && outer.contains(inner.origin) &&
           outer.contains({inner.right(), inner.top()});
}

Atlas::Region readRegion(const std::string& name, const Json& entry, Size textureSize) {
    const Rect texels = json::rect(entry.at("rect"));
    json::require(liesWithin(texels, textureSize), "\"%s\" lies outside the texture", name);
    if (!entry.contains("size")) {
        return {texels, {0, 0, 1, 1}};
    }
    const auto [width, height] = json::vec2(entry["size"]);
    const Rect kept{json::vec2(entry.at("offset")), texels.size};
    // Passing this check also means that width and height are above zero, which the divisions
    // below need.
    json::require(liesWithin(kept, {width, height}), "\"%s\" lies outside its picture", name);
    // Flips y as it scales: in a picture of 100 by 50, a part at (10, 5) sized 80 by 20 spans 0.1
    // to 0.9 across and 0.5 to 0.9 upwards.
    const Transform toFractions{{1 / width, 0}, {0, -1 / height}, {0, 1}};
    return {texels, toFractions.applyToRect(kept)};
}

} // namespace

Atlas* Atlas::read(const std::string& file) {
    return makeInitialized<Atlas>([&](Atlas& atlas) {
        return json::readFile(file, [&](const Json& root) {
            const auto textureFile = root.at("texture").get<std::string>();
            atlas.texture_ =
                textures().load(std::filesystem::path(file).replace_filename(textureFile));
            if (!atlas.texture_) {
                return false;
            }
            for (const auto& [name, entry] : root.at("regions").items()) {
                atlas.regions_[name] = readRegion(name, entry, atlas.texture_->getPixelSize());
            }
            return true;
        });
    });
}

const Atlas::Region* Atlas::findRegion(std::string_view name) const {
    const auto found = regions_.find(name);
    return found != regions_.end() ? &found->second : nullptr;
}

} // namespace engine
