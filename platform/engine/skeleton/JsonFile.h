#pragma once

#include "engine/core/Format.h"
#include "engine/core/Geometry.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>

/// What the readers of skeletons and atlases share. Every helper throws on a fault, and `readFile`
/// turns that into the file's one logged error.
namespace engine::json {

using Json = nlohmann::json;

/// Whether the file could be parsed and `use` accepted it.
bool readFile(const std::string& file, const std::function<bool(const Json& root)>& use);

template <class... Arguments>
void require(bool condition, std::string_view complaint, const Arguments&... arguments) {
    if (!condition) {
        throw std::runtime_error(engine::format(complaint, arguments...));
    }
}

/// An optional member of an object. An absent one is null, which also serves as an empty list.
const Json& member(const Json& object, const char* key);

float number(const Json& value);
/// Two numbers of a list, from the place given.
Vec2 vec2(const Json& list, std::size_t first = 0);
/// A list of x, y, width and height.
Rect rect(const Json& list);

} // namespace engine::json
