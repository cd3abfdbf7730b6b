#include "QXSpineFactory.h"

#include "engine/core/Immortal.h"
#include "engine/skeleton/SkeletonReader.h"

namespace qx {

SpineFactory* SpineFactory::getInstance() {
    return &engine::immortal<SpineFactory>();
}

engine::Atlas* SpineFactory::getAtlas(const std::string& atlasFile) {
    const auto [entry, isNew] = atlases_.try_emplace(atlasFile);
    if (isNew) {
        entry->second = engine::Atlas::read(atlasFile);
    }
    return entry->second;
}

engine::SkeletonData* SpineFactory::getSkeletonData(const std::string& dataFile,
                                                    const std::string& atlasFile, float scale) {
    const std::pair key(dataFile, scale);
    if (!skeletons_.contains(key)) {
        const engine::AttachmentLoader loader(getAtlas(atlasFile));
        engine::SkeletonReader reader(loader);
        reader.setScale(scale);
        skeletons_.emplace(key, detail::SpineData{loader, reader.read(dataFile)});
    }
    return skeletons_.at(key).skeletonData;
}

engine::SkeletonNode* SpineFactory::createAnimation(const std::string& dataFile,
                                                    const std::string& atlasFile, float scale) {
    return engine::SkeletonNode::createWithData(getSkeletonData(dataFile, atlasFile, scale));
}

void SpineFactory::destroy(const std::string& dataFile, const std::string& atlasFile) {
    atlases_.erase(atlasFile);
    std::erase_if(skeletons_, [&](const auto& entry) { return entry.first.first == dataFile; });
}

} // namespace qx
