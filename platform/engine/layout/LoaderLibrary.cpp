/*
 * Maps class names to loaders, beginning with the engine's own, and offers one shared library
 * through loaderLibrary.
 */
#include "engine/layout/LoaderLibrary.h"

#include "engine/core/Immortal.h"
#include "engine/layout/BaseLoaders.h"

namespace engine {

LoaderLibrary::LoaderLibrary() {
    registerLoader("Node", make<NodeLoader>());
    registerLoader("Sprite", make<SpriteLoader>());
    registerLoader("Scale9Sprite", make<Scale9SpriteLoader>());
    registerLoader("ColorLayer", make<ColorLayerLoader>());
    registerLoader("Label", make<LabelLoader>());
    registerLoader("Menu", make<MenuLoader>());
}

void LoaderLibrary::registerLoader(std::string className, NodeLoader* loader) {
    // Assignment replaces an earlier entry, so the engine's loaders can be overridden by name.
    loaders_[std::move(className)] = loader;
}

NodeLoader* LoaderLibrary::findLoader(std::string_view className) const {
    // The map's std::less<> allows a search by string_view without building a string.
    const auto found = loaders_.find(className);
    return found != loaders_.end() ? found->second.get() : nullptr;
}

LoaderLibrary& loaderLibrary() {
    return immortal<LoaderLibrary>();
}

} // namespace engine
