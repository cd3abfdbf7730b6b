/*
 * Places an atlas region in a box, keeping its trimmed margins.
 */
#include "engine/skeleton/AttachmentLoader.h"

namespace engine {

std::optional<Attachment> AttachmentLoader::load(std::string_view name, const Rect& box) const {
    const Atlas::Region* region = atlas_ ? atlas_->findRegion(name) : nullptr;
    if (!region) {
        return std::nullopt;
    }
    // In a box 50 wide at x 10, a left edge of 0.2 lands at 20.
    const Transform pictureToBone{{box.size.width, 0}, {0, box.size.height}, box.origin};
    return Attachment{atlas_->getTexture(), region->texels,
                      pictureToBone.applyToRect(region->inPicture)};
}

} // namespace engine
