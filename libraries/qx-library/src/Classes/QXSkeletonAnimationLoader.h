#pragma once

#include "QXNodeV3Loader.h"

namespace qx {

/// Makes the skeleton nodes of layout files. The order of the properties matters: "animationScale"
/// builds the skeleton from the files named before it, "skin|skinList" acts on that skeleton, and
/// "loop" starts the animation named before it. A name that a node leaves out is the last node's.
class SkeletonAnimationLoader : public NodeV3Loader {
public:
    static SkeletonAnimationLoader* loader() { return createLoader<SkeletonAnimationLoader>(); }

    Node* createNode(Node* parent, engine::LayoutReader& reader) override;

    bool onHandlePropTypeFloat(Node& node, const Property<float>& property) override;
    bool onHandlePropTypeFloatScale(Node& node, const Property<float>& property) override;
    bool onHandlePropTypeCheck(Node& node, const Property<bool>& property) override;
    bool onHandlePropTypeString(Node& node, const Property<std::string>& property) override;

private:
    std::string dataFile_;
    std::string atlasFile_;
    std::string animationName_;
};

} // namespace qx
