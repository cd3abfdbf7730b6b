/*
 * Loads sprite sheets and looks up their frames by name. `addSheet` reads the property list, loads
 * the picture it names and turns each entry into a frame through `readLayout`. Frames of all
 * sheets share one set of names, which `get` and `find` search; only `get` logs a miss.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Numbers.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<SpriteFrame::Layout> readLayout(const ValueMap& frame, Size textureSize) {
    const auto rect = parseNumbers<4>(valueAt(frame, "rect").asString());
    const auto size = parseNumbers<2>(valueAt(frame, "size").asString());
    const auto offset = parseNumbers<2>(valueAt(frame, "offset").asString());
    const auto insets = parseNumbers<4>(valueAt(frame, "insets").asString());
    // The rectangle is required. The other entries may be absent, but one that is present and
    // can't be parsed rejects the frame instead of falling back to a default.
    if (!rect || (!size && frame.contains("size")) || (!offset && frame.contains("offset")) ||
        (!insets && frame.contains("insets"))) {
        return std::nullopt;
    }
    SpriteFrame::Layout layout{{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]}};
    // With y downwards, `top()` is the far edge. In a texture 256 wide, a part at x 200 with width
    // 60 ends at 260 and is refused.
    if (layout.rect.right() > textureSize.width || layout.rect.top() > textureSize.height) {
        return std::nullopt;
    }
    if (size) {
        layout.size = {(*size)[0], (*size)[1]};
    }
    if (offset) {
        layout.offset = {(*offset)[0], (*offset)[1]};
    }
    if (insets) {
        layout.insets = {(*insets)[0], (*insets)[1], (*insets)[2], (*insets)[3]};
    }
    return layout;
}

} // namespace

bool SpriteFrameCache::addSheet(const std::string& file) {
    if (sheets_.contains(file)) {
        return true;
    }
    const auto sheet = readPropertyList(file);
    if (!sheet) {
        return false;
    }
    const std::string picture = valueAt(*sheet, "texture").asString();
    const Value& entries = valueAt(*sheet, "frames");
    if (picture.empty() || entries.getType() != Value::Type::Map) {
        log::error("The sprite sheet %s lacks its texture or its frames", file);
        return false;
    }
    // The picture is looked for beside the sheet: `ui/a.plist` naming `a.png` loads `ui/a.png`.
    Texture* texture = textures().load(std::filesystem::path(file).replace_filename(picture));
    if (!texture) {
        return false;
    }

    // Frames are gathered here first, so that a malformed entry leaves the cache as it was instead
    // of half filled.
    std::map<std::string, SpriteFrame*> frames;
    for (const auto& [name, entry] : entries.asMap()) {
        const auto layout = readLayout(entry.asMap(), texture->getPixelSize());
        if (!layout) {
            log::error("The sprite sheet %s has a malformed frame %s", file, name);
            return false;
        }
        frames.emplace(name, make<SpriteFrame>(texture, *layout));
    }
    for (const auto& [name, frame] : frames) {
        add(name, frame);
    }
    // Recorded only after success, so a sheet that failed is tried again on the next call.
    sheets_.insert(file);
    return true;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // A later frame of the same name replaces the earlier one here; sprites already showing the
    // old frame keep it through their own handles.
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (!frame) {
        log::error("No sprite sheet that is loaded has the frame %s", name);
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

std::string SpriteFrameCache::getNameOf(const SpriteFrame* frame) const {
    // The map is keyed by name, so this compares frame by frame, by identity and not by content.
    // An unknown frame gives an empty name.
    const auto found = std::ranges::find_if(
        frames_, [&](const auto& entry) { return entry.second.get() == frame; });
    return found != frames_.end() ? found->first : std::string();
}

SpriteFrameCache& spriteFrames() {
    return immortal<SpriteFrameCache>();
}

} // namespace engine
