/*
 * Looks up skins, animations and pictures by name in the skeleton's own maps, and gives null for a
 * name that is not there.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

template <class Map>
const typename Map::mapped_type* findIn(const Map* map, std::string_view name) {
    if (!map) {
        return nullptr;
    }
    const auto found = map->find(name);
    return found != map->end() ? &found->second : nullptr;
}

} // namespace

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    return findIn(&skins_, name);
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    return findIn(&animations_, name);
}

const Attachment* SkeletonData::findAttachment(const Skin* skin, std::string_view picture) const {
    // `findIn` treats a null map as one without the name, so neither a null skin nor an absent
    // default skin needs a check here.
    const Attachment* own = findIn(skin, picture);
    return own ? own : findIn(findSkin(DefaultSkin), picture);
}

} // namespace engine
