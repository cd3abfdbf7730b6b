/*
 * Plays a skeleton's animations on a scene node and draws its pictures. The callback scheduled on
 * entering the scene only moves the clocks of the tracks. The pose is worked out from the rest
 * pose and those clocks when the node is drawn or measured, and both go through one walk over the
 * slots, which first refreshes the pose and the bone transforms that it reads. Nodes created from
 * the same files at the same scale share their data through a cache.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

constexpr const char* AdvanceKey = "skeleton";

/// Keeps what `createWithFiles` has read, failures included, so that each is logged only once.
class SkeletonCache {
public:
    const SkeletonData* get(const std::string& dataFile, const std::string& atlasFile,
                            float scale) {
        // The scale is part of the key because lengths are multiplied by it while reading. The
        // same files at scales 1 and 2 make two skeletons, which still share one atlas.
        const auto [entry, isNew] = skeletons_.try_emplace({dataFile, atlasFile, scale});
        if (isNew) {
            const AttachmentLoader loader(getAtlas(atlasFile));
            SkeletonReader reader(loader);
            reader.setScale(scale);
            entry->second = reader.read(dataFile);
        }
        return entry->second;
    }

    std::size_t countObjects() const {
        std::size_t count = std::ranges::count_if(
            skeletons_, [](const auto& entry) { return entry.second != nullptr; });
        for (const auto& [file, atlas] : atlases_) {
            // An atlas with a texture counts as two objects, so one skeleton with its atlas and
            // texture makes 3.
            count += atlas ? 1 + (atlas->getTexture() ? 1 : 0) : 0;
        }
        return count;
    }

private:
    Atlas* getAtlas(const std::string& file) {
        const auto [entry, isNew] = atlases_.try_emplace(file);
        if (isNew) {
            entry->second = Atlas::read(file);
        }
        return entry->second;
    }

    std::map<std::string, Handle<Atlas>> atlases_;
    std::map<std::tuple<std::string, std::string, float>, Handle<SkeletonData>> skeletons_;
};

} // namespace

SkeletonNode* SkeletonNode::create() {
    return makeInitialized<SkeletonNode>();
}

SkeletonNode* SkeletonNode::createWithData(const SkeletonData* data) {
    auto* node = create();
    node->initWithData(data);
    return node;
}

SkeletonNode* SkeletonNode::createWithFiles(const std::string& dataFile,
                                            const std::string& atlasFile, float scale) {
    const SkeletonData* data = immortal<SkeletonCache>().get(dataFile, atlasFile, scale);
    return data ? createWithData(data) : create();
}

std::size_t SkeletonNode::countCachedObjects() {
    return immortal<SkeletonCache>().countObjects();
}

bool SkeletonNode::initWithData(const SkeletonData* data) {
    if (!data) {
        log::error("A skeleton node was given no data");
        return false;
    }
    data_ = data;
    // The skin and the tracks point into the data they were found in, so they must be dropped when
    // the data is replaced.
    skin_ = nullptr;
    skinName_.clear();
    tracks_.clear();
    return true;
}

bool SkeletonNode::setSkin(std::string_view name) {
    const SkeletonData::Skin* skin = data_ ? data_->findSkin(name) : nullptr;
    if (!skin) {
        reportMissing("skin", name);
        return false;
    }
    skin_ = skin;
    skinName_ = name;
    return true;
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = requireAnimation(name);
    if (animation) {
        // The whole track is replaced, so its clock returns to 0 even when the same animation is
        // set again.
        tracks_[track] = {std::string(name), animation, loop};
    }
    return animation != nullptr;
}

std::string SkeletonNode::getAnimationName(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() ? found->second.name : "";
}

float SkeletonNode::getAnimationDuration(std::string_view name) const {
    const SkeletonAnimation* animation = requireAnimation(name);
    return animation ? animation->duration : 0;
}

const SkeletonAnimation* SkeletonNode::requireAnimation(std::string_view name) const {
    const SkeletonAnimation* animation = data_ ? data_->findAnimation(name) : nullptr;
    if (!animation) {
        reportMissing("animation", name);
    }
    return animation;
}

void SkeletonNode::reportMissing(const char* kind, std::string_view name) const {
    log::error("%s has no %s \"%s\"", data_ ? data_->getFile() : "An empty skeleton node", kind,
               name);
}

void SkeletonNode::onEnter() {
    // Here and not on creation: taking a node from its parent ends its scheduled callbacks.
    schedule(AdvanceKey, Scheduler::EveryFrame, [this](float dt) { advance(dt * timeScale_); });
    Node::onEnter();
}

void SkeletonNode::advance(float seconds) {
    for (auto& [index, track] : tracks_) {
        const float duration = track.animation->duration;
        const float time = track.time + seconds;
        // A looping clock drops whole durations, in either direction: with a duration of 2, a time
        // of 5 becomes 5 - 2 * 2 = 1, and -0.5 becomes 1.5. The test for a positive duration
        // avoids a division by zero. The parser refuses negative durations, which `std::clamp`
        // could not take as its upper bound.
        track.time = track.loops && duration > 0 ? time - duration * std::floor(time / duration)
                                                 : std::clamp(time, 0.0f, duration);
    }
}

// Needs data, which `forEachAttachment` checks for before it calls this.
void SkeletonNode::updatePose() const {
    const SkeletonPose& rest = data_->getRestPose();
    // Starting again from rest undoes what an earlier animation changed and the present ones have
    // no keys for.
    pose_ = rest;
    // The map yields its tracks in ascending order, which gives the higher track the last word.
    for (const auto& [index, track] : tracks_) {
        track.animation->apply(track.time, rest, pose_);
    }

    boneToNode_.clear();
    for (const auto& bone : data_->getBones()) {
        // The number of transforms made so far is also the index of the bone at hand.
        const auto& [position, rotation, scale] = pose_.bones[boneToNode_.size()];
        const auto toParent = Transform::placing(position, rotation, scale);
        // A parent comes before its children in the list, so its transform is ready by now and one
        // pass is enough.
        boneToNode_.push_back(bone.parent ? boneToNode_[*bone.parent] * toParent : toParent);
    }
}

/// From back to front, each with the transform from its bone's space to the node's.
template <class Visitor>
void SkeletonNode::forEachAttachment(Visitor visitor) const {
    if (!data_) {
        return;
    }
    updatePose();
    const auto& slots = data_->getSlots();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // A slot is skipped when neither the chosen skin nor the default one has its picture.
        if (const Attachment* attachment = data_->findAttachment(skin_, pose_.pictures[slot])) {
            visitor(*attachment, boneToNode_[slots[slot].bone]);
        }
    }
}

Rect SkeletonNode::getPoseBounds() const {
    // Starting without a rectangle, and not with an empty one, keeps the node's origin from being
    // joined to pictures that lie away from it.
    std::optional<Rect> bounds;
    forEachAttachment([&](const Attachment& attachment, const Transform& boneToNode) {
        const Rect box = boneToNode.applyToRect(attachment.box);
        bounds = bounds ? bounds->united(box) : box;
    });
    return bounds.value_or(Rect{});
}

void SkeletonNode::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Color4 color = getDisplayedColor();
    forEachAttachment([&](const Attachment& attachment, const Transform& boneToNode) {
        // The box is in the bone's space, so the product takes it first to the node's space and
        // then to the world.
        renderer.drawQuad({attachment.texture, programState_}, nodeToWorld * boneToNode,
                          attachment.box, attachment.texels, color);
    });
}

} // namespace engine
