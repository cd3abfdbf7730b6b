#pragma once

#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonNode.h"

#include <map>
#include <string>
#include <unordered_map>

namespace qx {
namespace detail {

/// Skeleton data with the loader that it was read through.
struct SpineData {
    engine::AttachmentLoader attachmentLoader;
    engine::Handle<engine::SkeletonData> skeletonData;
};

} // namespace detail

/// Reads each atlas, and each skeleton file at each scale, once for the whole process. A file that
/// can't be read gives null, and is not tried again.
class SpineFactory {
public:
    static SpineFactory* getInstance();

    engine::Atlas* getAtlas(const std::string& atlasFile);
    /// The atlas counts only on the first request for this file and scale.
    engine::SkeletonData* getSkeletonData(const std::string& dataFile, const std::string& atlasFile,
                                          float scale);
    engine::SkeletonNode* createAnimation(const std::string& dataFile, const std::string& atlasFile,
                                          float scale);

    /// Forgets the atlas, and the skeleton file at every scale. Nodes keep what they show.
    void destroy(const std::string& dataFile, const std::string& atlasFile);

private:
    std::unordered_map<std::string, engine::Handle<engine::Atlas>> atlases_;
    std::map<std::pair<std::string, float>, detail::SpineData> skeletons_;
};

} // namespace qx
