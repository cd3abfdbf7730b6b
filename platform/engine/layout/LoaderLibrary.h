#pragma once

#include "engine/layout/NodeLoader.h"

#include <map>

namespace engine {

/// The loaders by the class names that layout files use. It starts with the engine's own: Node,
/// Sprite, Scale9Sprite, ColorLayer, Label and Menu.
class LoaderLibrary {
public:
    LoaderLibrary();

    /// Keeps the loader, in place of any other of that name.
    void registerLoader(std::string className, NodeLoader* loader);
    /// Null for an unknown name.
    NodeLoader* findLoader(std::string_view className) const;

private:
    std::map<std::string, Handle<NodeLoader>, std::less<>> loaders_;
};

LoaderLibrary& loaderLibrary();

} // namespace engine
