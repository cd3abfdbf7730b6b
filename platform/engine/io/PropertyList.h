#pragma once

#include "engine/core/Value.h"

#include <optional>

/// XML property lists with a dictionary at the root.
namespace engine {

/// A file that is missing or corrupt is one logged error.
std::optional<ValueMap> readPropertyList(const std::string& name);

/// Replaces the file at a full path. Null values are left out.
bool writePropertyList(const std::string& path, const ValueMap& map);

} // namespace engine
