/*
 * Converts loosely typed values on request and never reports a failure. Numeric and boolean reads
 * go through asNumber, which reduces any scalar to a finite double that is then narrowed. Lists
 * and maps are wrapped once in shared constant storage and handed out by reference.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Number>
Number clampTo(double number) {
    using Limits = std::numeric_limits<Number>;
    // Clamped while still a double, because casting a number outside the target's range is
    // undefined: 3e9 as an int gives 2147483647.
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

} // namespace

Value::Value(ValueList list) : data_(std::make_shared<const ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : data_(std::make_shared<const ValueMap>(std::move(map))) {}

double Value::asNumber() const {
    double number = 0;
    if (const auto* flag = std::get_if<bool>(&data_)) {
        number = *flag;
    } else if (const auto* whole = std::get_if<int>(&data_)) {
        number = *whole;
    } else if (const auto* real = std::get_if<double>(&data_)) {
        number = *real;
    } else if (const auto* text = std::get_if<std::string>(&data_)) {
        // Reads the longest numeric start, so "12px" gives 12. Text with no number at its start,
        // or one too large for a double, leaves the zero in place.
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    // from_chars accepts "inf" and "nan", which become zero here.
    return std::isfinite(number) ? number : 0;
}

bool Value::asBool() const {
    // The word "true" reads as the number 0, so it needs its own test. "0.0" and "yes" are both
    // false.
    return asNumber() != 0 || asString() == "true";
}

int Value::asInt() const {
    return clampTo<int>(asNumber());
}

float Value::asFloat() const {
    return clampTo<float>(asNumber());
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::Int:
        return std::to_string(std::get<int>(data_));
    case Type::Real:
        return fmt::format("{}", std::get<double>(data_));
    case Type::String:
        return std::get<std::string>(data_);
    default:
        return {};
    }
}

const ValueList& Value::asList() const {
    // Static, so that the returned reference stays valid when this value holds no list.
    static const ValueList empty;
    const auto* list = std::get_if<std::shared_ptr<const ValueList>>(&data_);
    return list ? **list : empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    const auto* map = std::get_if<std::shared_ptr<const ValueMap>>(&data_);
    return map ? **map : empty;
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    static const Value null;
    const auto found = map.find(key);
    return found != map.end() ? found->second : null;
}

} // namespace engine
