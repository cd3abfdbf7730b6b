#include "QXSkeletonAnimationLoader.h"

#include "QXSpineFactory.h"

namespace qx {
namespace {

using engine::SkeletonNode;

constexpr std::string_view NoAnimation = "None";

SkeletonNode& asSkeleton(engine::Node& node) {
    return static_cast<SkeletonNode&>(node);
}

} // namespace

engine::Node* SkeletonAnimationLoader::createNode(Node*, engine::LayoutReader&) {
    return SkeletonNode::create();
}

bool SkeletonAnimationLoader::onHandlePropTypeFloat(Node& node, const Property<float>& property) {
    return property.to("timeScale", asSkeleton(node), &SkeletonNode::setTimeScale) ||
           NodeV3Loader::onHandlePropTypeFloat(node, property);
}

bool SkeletonAnimationLoader::onHandlePropTypeFloatScale(Node& node,
                                                         const Property<float>& property) {
    const auto build = [&](float scale) {
        asSkeleton(node).initWithData(
            SpineFactory::getInstance()->getSkeletonData(dataFile_, atlasFile_, scale));
    };
    return property.to("animationScale", build) ||
           NodeV3Loader::onHandlePropTypeFloatScale(node, property);
}

bool SkeletonAnimationLoader::onHandlePropTypeCheck(Node& node, const Property<bool>& property) {
    const auto play = [&](bool loop) {
        if (animationName_ != NoAnimation) {
            asSkeleton(node).setAnimation(0, animationName_, loop);
        }
    };
    return property.to("loop", play) || NodeV3Loader::onHandlePropTypeCheck(node, property);
}

bool SkeletonAnimationLoader::onHandlePropTypeString(Node& node,
                                                     const Property<std::string>& property) {
    return property.to("dataFile", dataFile_) || property.to("atlasFile", atlasFile_) ||
           property.to("animation|animationList", animationName_) ||
           property.to("skin|skinList", asSkeleton(node), &SkeletonNode::setSkin) ||
           NodeV3Loader::onHandlePropTypeString(node, property);
}

} // namespace qx
