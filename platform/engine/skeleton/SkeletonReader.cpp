/*
 * Turns a skeleton's JSON file into a SkeletonData, with its lengths multiplied by the reader's
 * scale. `SkeletonReader::read` hands the root of the file to a SkeletonParser, which goes through
 * bones, slots, skins and animations in that order. The order matters: slots name bones, and
 * animations name both, and these names become indices into lists that must be filled by then. A
 * failed check throws, which ends the parse at that point.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/skeleton/JsonFile.h"

#include <algorithm>

namespace engine {
namespace {

using Ease = SkeletonAnimation::Ease;
using json::Json;

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - list.begin());
}

template <class Named>
std::size_t requireIndexOf(const std::vector<Named>& list, const std::string& name,
                           const char* role) {
    const auto index = indexOf(list, name);
    json::require(index.has_value(), "there is no %s \"%s\"", role, name);
    // Without an index `require` has thrown, so there is a value here.
    return *index;
}

// Looks only at the entries added so far, which is enough to keep names unique, so that `indexOf`
// has at most one match.
template <class Named>
std::string newNameIn(const std::vector<Named>& list, const Json& entry) {
    auto name = entry.at("name").get<std::string>();
    json::require(!indexOf(list, name), "the name \"%s\" is used twice", name);
    return name;
}

Ease easeNamed(const std::string& name) {
    static const std::map<std::string, Ease> Eases{
        {"linear", Ease::Linear}, {"smooth", Ease::Smooth}, {"in", Ease::In}, {"out", Ease::Out}};
    json::require(Eases.contains(name), "there is no ease \"%s\"", name);
    return Eases.at(name);
}

// A null in the file becomes the empty name, which stands for a slot that shows no picture.
std::string pictureName(const Json& value) {
    return value.is_null() ? "" : value.get<std::string>();
}

/// A key is a list of its time, what `readValue` takes from the second place on, and perhaps an
/// ease at `easePlace`.
template <class ReadValue>
auto readTimeline(const Json& keys, std::size_t easePlace, ReadValue readValue) {
    // The type of the values follows from what `readValue` returns, so the same code serves
    // angles, pairs and picture names.
    SkeletonAnimation::Timeline<decltype(readValue(keys))> timeline;
    for (const Json& key : keys) {
        const float time = json::number(key.at(0));
        // Equal times pass: a key at 0.5 may follow another at 0.5, but not one at 0.6.
        json::require(timeline.empty() || timeline.back().time <= time,
                      "the key at %g s is out of order", time);
        // With the ease at place 2, `[0.5, 90]` has only two entries and is linear, while `[0.5,
        // 90, "in"]` has three and names its ease.
        const bool isEased = key.size() > easePlace;
        timeline.push_back({time, readValue(key),
                            isEased ? easeNamed(key[easePlace].get<std::string>()) : Ease::Linear});
    }
    return timeline;
}

} // namespace

/// Fills one SkeletonData from its file's JSON, and throws at the first fault.
class SkeletonParser {
public:
    SkeletonParser(SkeletonData& data, const AttachmentLoader& loader, float scale)
        : data_(data), loader_(loader), scale_(scale) {}

    void parse(const std::string& file, const Json& root) {
        data_.file_ = file;
        for (const Json& bone : root.at("bones")) {
            addBone(bone);
        }
        for (const Json& slot : json::member(root, "slots")) {
            addSlot(slot);
        }
        // Only now, when the slots have stopped moving in memory, may the pose view their texts.
        for (const auto& slot : data_.slots_) {
            data_.restPose_.pictures.emplace_back(slot.pictureAtRest);
        }
        for (const auto& [name, skin] : json::member(root, "skins").items()) {
            data_.skins_[name] = readSkin(skin);
        }
        for (const auto& [name, animation] : json::member(root, "animations").items()) {
            data_.animations_[name] = readAnimation(animation);
        }
    }

private:
    void addBone(const Json& entry) {
        SkeletonData::Bone bone{newNameIn(data_.bones_, entry), std::nullopt};
        if (entry.contains("parent")) {
            // The bone itself is not in the list yet, so it can be neither its own parent nor the
            // child of a later bone. `SkeletonNode::updatePose` relies on this order to place all
            // bones in one pass.
            bone.parent = requireIndexOf(data_.bones_, entry["parent"], "earlier parent bone");
        }
        BonePlacement rest;
        if (entry.contains("position")) {
            // Only the position is a length. The rotation and the scale factors below are kept as
            // the file has them.
            rest.position = json::vec2(entry["position"]) * scale_;
        }
        if (entry.contains("rotation")) {
            rest.rotation = json::number(entry["rotation"]);
        }
        if (entry.contains("scale")) {
            rest.scale = json::vec2(entry["scale"]);
        }
        // Both lists grow together, so that one index finds a bone and its placement at rest.
        data_.bones_.push_back(std::move(bone));
        data_.restPose_.bones.push_back(rest);
    }

    void addSlot(const Json& entry) {
        data_.slots_.push_back({newNameIn(data_.slots_, entry),
                                requireIndexOf(data_.bones_, entry.at("bone"), "bone"),
                                pictureName(json::member(entry, "picture"))});
    }

    SkeletonData::Skin readSkin(const Json& entries) const {
        SkeletonData::Skin skin;
        for (const auto& [picture, entry] : entries.items()) {
            // Slots ask for the picture's name and the atlas knows the region's. Two skins can
            // therefore give the same picture different regions.
            const auto region = entry.at("region").get<std::string>();
            const Rect box = json::rect(entry.at("box"));
            const auto attachment = loader_.load(region, {box.origin * scale_, box.size * scale_});
            json::require(attachment.has_value(), "the atlas has no region \"%s\"", region);
            skin[picture] = *attachment;
        }
        return skin;
    }

    SkeletonAnimation readAnimation(const Json& entry) const {
        SkeletonAnimation animation;
        animation.duration = json::number(entry.at("duration"));
        // Zero is accepted. A negative duration would break the clamping of a track's clock in
        // `SkeletonNode::advance`.
        json::require(animation.duration >= 0, "a duration is negative");
        for (const auto& [bone, timelines] : json::member(entry, "bones").items()) {
            animation.bones.push_back(readBoneTimelines(bone, timelines));
        }
        for (const auto& [slot, keys] : json::member(entry, "slots").items()) {
            animation.slots.push_back(
                {requireIndexOf(data_.slots_, slot, "slot"),
                 readTimeline(keys, 2, [](const Json& key) { return pictureName(key.at(1)); })});
        }
        return animation;
    }

    SkeletonAnimation::BoneTimelines readBoneTimelines(const std::string& bone,
                                                       const Json& entry) const {
        // An angle takes one place after the time and a pair takes two, so the ease comes at place
        // 2 or 3. For example, `[0.5, 10, 20, "out"]` under "move" is an offset of 10 and 20, each
        // times the scale, with its ease at place 3. Scale factors are read in the same way but
        // are not multiplied.
        const auto angle = [](const Json& key) { return json::number(key.at(1)); };
        const auto factors = [](const Json& key) { return json::vec2(key, 1); };
        const auto offset = [this](const Json& key) { return json::vec2(key, 1) * scale_; };
        return {requireIndexOf(data_.bones_, bone, "bone"),
                readTimeline(json::member(entry, "rotate"), 2, angle),
                readTimeline(json::member(entry, "move"), 3, offset),
                readTimeline(json::member(entry, "scale"), 3, factors)};
    }

    SkeletonData& data_;
    const AttachmentLoader& loader_;
    float scale_;
};

SkeletonData* SkeletonReader::read(const std::string& file) const {
    return makeInitialized<SkeletonData>([&](SkeletonData& data) {
        // Without an atlas the file is not even opened, since the right side of `&&` is not
        // evaluated.
        return loader_.hasAtlas() && json::readFile(file, [&](const Json& root) {
                   SkeletonParser(data, loader_, scale_).parse(file, root);
                   // Reached only when the parser has not thrown, so a half-filled skeleton does
                   // not count as read.
                   return true;
               });
    });
}

} // namespace engine
