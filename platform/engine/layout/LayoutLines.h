#pragma once

#include "engine/layout/LayoutFile.h"

#include <variant>

namespace engine {

/// A line of a layout file, taken apart: first come bare words, and then settings.
struct LayoutLine {
    /// A property, or the name of a style.
    using Setting = std::variant<LayoutProperty, std::string>;

    LayoutPlace place;
    std::size_t indent = 0;
    std::vector<std::string> words;
    std::vector<Setting> settings;
};

/// Leaves out comments and blank lines. Throws LayoutError.
std::vector<LayoutLine> splitLayoutLines(const std::string& file, std::string_view text);

} // namespace engine
