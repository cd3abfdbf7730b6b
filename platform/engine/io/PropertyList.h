#pragma once

#include "engine/core/Value.h"

#include <optional>

/// XML property lists with a dictionary at the root.
namespace engine {

/// A file that is missing or corrupt is one logged error.
std::optional<ValueMap> readPropertyList(const std::string& name);
/// The same for the text of a file that has been read already. The name is for the error.
std::optional<ValueMap> parsePropertyList(std::string_view text, const std::string& name);

/// The text of a file. Null values are left out.
std::string formatPropertyList(const ValueMap& map);

} // namespace engine
