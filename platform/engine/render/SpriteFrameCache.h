#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <set>

namespace engine {

/// The frames of every sprite sheet that has been loaded, by name.
class SpriteFrameCache {
public:
    /// Adds the frames of a sheet's property list, once. A sheet with any fault adds nothing: one
    /// error line, and false.
    bool addSheet(const std::string& file);
    void add(const std::string& name, SpriteFrame* frame);

    /// For a frame that must exist: without it, one error line, and null.
    SpriteFrame* get(std::string_view name) const;
    /// Null when there is no such frame.
    SpriteFrame* find(std::string_view name) const;
    /// The frame's name; empty for one that is not in the cache.
    std::string getNameOf(const SpriteFrame* frame) const;

private:
    std::map<std::string, Handle<SpriteFrame>, std::less<>> frames_;
    std::set<std::string> sheets_;
};

SpriteFrameCache& spriteFrames();

} // namespace engine
