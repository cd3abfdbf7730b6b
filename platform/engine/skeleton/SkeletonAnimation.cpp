/*
 * Poses a skeleton at a given time by sampling timelines of keys, which must be sorted by time.
 * Bone values are blended between keys and combined with the rest pose, while slot pictures switch
 * at their keys without blending.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

using Ease = SkeletonAnimation::Ease;

// Halfway, Smooth gives 0.5, In 0.25 and Out 0.75; all of them run from 0 to 1.
float eased(Ease ease, float share) {
    switch (ease) {
    case Ease::Smooth:
        return share * share * (3 - 2 * share);
    case Ease::In:
        return share * share;
    case Ease::Out:
        return share * (2 - share);
    case Ease::Linear:
        break;
    }
    return share;
}

template <class T>
auto firstKeyAfter(const SkeletonAnimation::Timeline<T>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &SkeletonAnimation::Key<T>::time);
}

// The timeline must not be empty. Times outside the keys get the nearest end value. With linear
// keys of 10 at time 1 and 20 at time 3, time 1.5 gives 12.5.
template <class T>
T valueAt(const SkeletonAnimation::Timeline<T>& keys, float time) {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) {
        return next->value;
    }
    const auto& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    // The next key is strictly later than the last, so the divisor is never zero, even with
    // duplicate times.
    const float share = (time - last.time) / (next->time - last.time);
    return last.value + (next->value - last.value) * eased(last.ease, share);
}

void place(const SkeletonAnimation::BoneTimelines& timelines, float time, const BonePlacement& rest,
           BonePlacement& placement) {
    if (!timelines.rotate.empty()) {
        placement.rotation = rest.rotation + valueAt(timelines.rotate, time);
    }
    if (!timelines.move.empty()) {
        placement.position = rest.position + valueAt(timelines.move, time);
    }
    if (!timelines.scale.empty()) {
        const Vec2 factors = valueAt(timelines.scale, time);
        placement.scale = {rest.scale.x * factors.x, rest.scale.y * factors.y};
    }
}

} // namespace

void SkeletonAnimation::apply(float time, const SkeletonPose& rest, SkeletonPose& pose) const {
    for (const auto& timelines : bones) {
        place(timelines, time, rest.bones[timelines.bone], pose.bones[timelines.bone]);
    }
    for (const auto& [slot, pictures] : slots) {
        // Before its first key, a slot keeps the picture already in the pose.
        if (const auto next = firstKeyAfter(pictures, time); next != pictures.begin()) {
            pose.pictures[slot] = std::prev(next)->value;
        }
    }
}

} // namespace engine
