/*
 * Parses JSON files and checks the values taken from them. Faults travel as exceptions up to
 * readFile, so the callback passed to it can read without checking each step.
 */
#include "engine/skeleton/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cmath>

namespace engine::json {

bool readFile(const std::string& file, const std::function<bool(const Json& root)>& use) {
    const auto text = files().read(file);
    try {
        return text && use(Json::parse(*text));
    } catch (const std::exception& fault) {
        log::error("%s is malformed: %s", file, fault.what());
        return false;
    }
}

const Json& member(const Json& object, const char* key) {
    // Static because the function returns a reference, which must outlive the call.
    static const Json Absent;
    require(object.is_object(), "\"%s\" should be in an object, not in a %s", key,
            object.type_name());
    return object.contains(key) ? object[key] : Absent;
}

float number(const Json& value) {
    const float result = value.get<float>();
    // A value such as 1e39 fits a double but becomes infinite as a float.
    require(std::isfinite(result), "a number is too large");
    return result;
}

Vec2 vec2(const Json& list, std::size_t first) {
    return {number(list.at(first)), number(list.at(first + 1))};
}

Rect rect(const Json& list) {
    const Vec2 extent = vec2(list, 2);
    return {vec2(list), {extent.x, extent.y}};
}

} // namespace engine::json
