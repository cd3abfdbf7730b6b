#pragma once

#include "engine/layout/LayoutFile.h"
#include "engine/layout/LoaderLibrary.h"
#include "engine/ui/PictureSource.h"

namespace engine {

/// Turns a layout file into a tree of nodes, through the loaders of a library. Members and handlers
/// bind to the root of the file that names them. docs/layouts.md describes the format.
class LayoutReader {
public:
    explicit LayoutReader(const LoaderLibrary& library) : library_(library) {}

    /// The autoreleased root of "layouts/NAME.layout". A layout with any fault gives one error line
    /// with the file and the line, and null.
    Node* read(const std::string& name);

    /// For loaders: what the value of a sprite-frame property stands for. "SHEET:FRAME" loads the
    /// sheet; a bare name is a frame of a loaded sheet if there is one, and otherwise a file.
    PictureSource locatePicture(std::string_view value) const;

private:
    /// A description of a node, and the root of the file that it stands in. A node has several when
    /// it is the root of an embedded layout: its own first, and then those that embed it.
    struct Description {
        const LayoutNode* node;
        /// Null when the node is that root itself.
        Node* root;
        /// The layout that it stands in, after those that led to it.
        std::vector<std::string> layouts;
    };
    using Descriptions = std::vector<Description>;

    Node* readFile(const std::string& name, Node* parent, const Descriptions& embeddings);
    Node* readNode(Node* parent, const Descriptions& descriptions);
    void applyProperty(NodeLoader& loader, Node& node, Node& root, const LayoutProperty& property);
    bool offerProperty(NodeLoader& loader, Node& node, Node& root, const LayoutProperty& property);

    const LoaderLibrary& library_;
};

/// The text after the last "::" of a handler's name.
std::string_view withoutScope(std::string_view name);

} // namespace engine
