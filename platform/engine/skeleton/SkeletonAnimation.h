#pragma once

#include "engine/core/Geometry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where a bone is within its parent.
struct BonePlacement {
    Vec2 position;
    /// In degrees, clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// The state of a skeleton at one moment, by the indices of its bones and slots.
struct SkeletonPose {
    std::vector<BonePlacement> bones;
    /// The name of the picture that each slot shows, or an empty one. The data owns the texts.
    std::vector<std::string_view> pictures;
};

/// Keyed changes to a skeleton's pose at rest.
struct SkeletonAnimation {
    /// How a value makes its way from one key to the next.
    enum class Ease { Linear, Smooth, In, Out };

    template <class T>
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };

    /// In order of time. An empty timeline changes nothing.
    template <class T>
    using Timeline = std::vector<Key<T>>;

    struct BoneTimelines {
        std::size_t bone = 0;
        Timeline<float> rotate;
        Timeline<Vec2> move;
        Timeline<Vec2> scale;
    };

    struct SlotTimeline {
        std::size_t slot = 0;
        Timeline<std::string> pictures;
    };

    /// Changes what the animation has keys for, and leaves the rest of the pose as it is.
    void apply(float time, const SkeletonPose& rest, SkeletonPose& pose) const;

    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimeline> slots;
};

} // namespace engine
