#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A line of a layout file.
struct LayoutPlace {
    std::string file;
    int line = 0;
};

/// What is wrong with a layout. The message begins with the file and the line.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const LayoutPlace& place, const std::string& problem);
};

struct LayoutProperty {
    LayoutPlace place;
    std::string name;
    std::string value;
    bool isCustom = false;
    bool isQuoted = false;
    /// Whether it came from a style, and so gives way to a later property of its name.
    bool isInherited = false;
};

/// A node as its file describes it, with its styles expanded.
struct LayoutNode {
    LayoutPlace place;
    /// The class name, or else the name of the layout that it embeds.
    std::string className;
    std::string embeddedLayout;
    std::string name;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutNode> children;
};

/// The text of a layout, parsed. docs/layouts.md describes the format.
struct LayoutFile {
    std::vector<std::string> sheets;
    LayoutNode root;

    /// Reads a layout by its bare name, with the files that it uses, but not those that it embeds.
    /// A file that is missing is reported at the place that asked for it. Throws LayoutError.
    /// Each layout is parsed once and kept, since a list asks for its row's a hundred times.
    static const LayoutFile& read(const std::string& name, const LayoutPlace& askedAt = {});
    /// For after the files have changed. Not while a layout is being read.
    static void forgetAll();
};

} // namespace engine
