#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <map>
#include <optional>

namespace engine {

/// A picture fixed to a bone.
struct Attachment {
    Handle<Texture> texture;
    /// In pixels from the texture's top left corner.
    Rect texels;
    /// In the bone's space.
    Rect box;
};

/// What a skeleton file describes, in points. It never changes once read, so any number of nodes
/// can share it.
class SkeletonData : public Object {
public:
    /// The skin that supplies the pictures which the chosen one lacks.
    static constexpr std::string_view DefaultSkin = "default";

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
    };

    /// A place in the drawing order, where one of the skin's pictures is shown on a bone.
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string pictureAtRest;
    };

    using Skin = std::map<std::string, Attachment, std::less<>>;

    const std::string& getFile() const { return file_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    const SkeletonPose& getRestPose() const { return restPose_; }

    const Skin* findSkin(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    /// The picture in the skin, which may be null, or else in the default skin.
    const Attachment* findAttachment(const Skin* skin, std::string_view picture) const;

private:
    friend class SkeletonParser;

    std::string file_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    SkeletonPose restPose_;
    std::map<std::string, Skin, std::less<>> skins_;
    std::map<std::string, SkeletonAnimation, std::less<>> animations_;
};

} // namespace engine
