#pragma once

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <optional>

namespace engine {

/// Gives the attachments that a skeleton file describes their pixels from an atlas.
class AttachmentLoader {
public:
    /// The atlas may be null, for one that could not be read.
    explicit AttachmentLoader(Atlas* atlas) : atlas_(atlas) {}

    bool hasAtlas() const { return atlas_ != nullptr; }

    /// The named region stretched over a box, or nothing when there is no such region.
    std::optional<Attachment> load(std::string_view name, const Rect& box) const;

private:
    Handle<Atlas> atlas_;
};

} // namespace engine
