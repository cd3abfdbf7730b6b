/*
 * Converts the text of a property to a typed value. The parsers at the top give an empty optional
 * for text that does not fit, and require turns that into a LayoutError with the property's name,
 * the expected form and the text found. Points and sizes share one path down to parseLength, which
 * resolves percentages against the container. toValue works differently: it tries one kind after
 * another and falls back on the text.
 */
#include "engine/layout/LayoutValues.h"

#include "engine/core/Format.h"
#include "engine/core/ParseNumber.h"

#include <algorithm>
#include <optional>

namespace engine::layoutValue {
namespace {

/// "12", "50%", "100%-12" or "50%+12".
std::optional<float> parseLength(std::string_view text, float whole) {
    // If the whole is 200, "50%+12" gives 200 * 50 / 100 + 12 = 112, and "100%-12" gives 188.
    // Without a percent sign the whole plays no part.
    const std::size_t sign = text.find('%');
    if (sign == std::string_view::npos) {
        return parseNumber<float>(text);
    }
    const auto percent = parseNumber<float>(text.substr(0, sign));
    const std::string_view rest = text.substr(sign + 1);
    // The plus is cut off, while the minus stays as the sign of the number. Other text after the
    // percent sign makes the length invalid.
    const auto points = rest.empty()            ? 0.0f
                        : rest.starts_with('+') ? parseNumber<float>(rest.substr(1))
                        : rest.starts_with('-') ? parseNumber<float>(rest)
                                                : std::nullopt;
    if (!percent || !points) {
        return std::nullopt;
    }
    return whole * *percent / 100 + *points;
}

std::optional<Vec2> parsePoint(std::string_view text, Size container) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    // In a container of 320 by 200, "50%,100%-8" gives 160 and 192.
    const auto x = parseLength(text.substr(0, comma), container.width);
    const auto y = parseLength(text.substr(comma + 1), container.height);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

std::optional<Color3> parseColor(std::string_view text) {
    // The exact length ensures that two digits stand at each of 1, 3 and 5. "#ff8000" gives 255,
    // 128 and 0.
    if (text.size() != std::string_view("#rrggbb").size() || !text.starts_with('#')) {
        return std::nullopt;
    }
    const auto channel = [&](std::size_t at) {
        return parseNumber<std::uint8_t>(text.substr(at, 2), 16);
    };
    const auto red = channel(1), green = channel(3), blue = channel(5);
    return red && green && blue ? std::optional(Color3{*red, *green, *blue}) : std::nullopt;
}

std::optional<bool> parseCheck(std::string_view text) {
    // The optional keeps a plain "false" apart from text that is neither word.
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

template <class T>
T require(const std::optional<T>& value, const LayoutProperty& property, std::string_view what) {
    if (!value) {
        throw LayoutError(property.place,
                          format("%s takes %s, not \"%s\"", property.name, what, property.value));
    }
    return *value;
}

} // namespace

float toFloat(const LayoutProperty& property) {
    return require(parseNumber<float>(property.value), property, "a number");
}

int toInteger(const LayoutProperty& property) {
    return require(parseNumber<int>(property.value), property, "a whole number");
}

std::uint8_t toByte(const LayoutProperty& property) {
    return require(parseNumber<std::uint8_t>(property.value), property, "0 to 255");
}

bool toCheck(const LayoutProperty& property) {
    return require(parseCheck(property.value), property, "true or false");
}

Color3 toColor(const LayoutProperty& property) {
    return require(parseColor(property.value), property, "#rrggbb");
}

Vec2 toPoint(const LayoutProperty& property, Size container) {
    return require(parsePoint(property.value, container), property, "two lengths like 50%,100%-8");
}

Size toSize(const LayoutProperty& property, Size container) {
    const Vec2 lengths = toPoint(property, container);
    return {lengths.x, lengths.y};
}

int toLabel(const LayoutProperty& property, LabeledProperty::Labels labels) {
    const auto* found = std::ranges::find(labels, property.value);
    if (found != labels.end()) {
        // The position is the value: among left, center and right, "center" gives 1.
        return static_cast<int>(found - labels.begin());
    }
    std::string choices;
    for (const std::string_view label : labels) {
        choices.append(choices.empty() ? "" : " or ").append(label);
    }
    // This call always throws, as the optional is empty; T is spelled out because nullopt has no
    // value type to deduce it from. For the labels left and right, the message asks for "left or
    // right".
    return require<int>(std::nullopt, property, choices);
}

Value toValue(const LayoutProperty& property) {
    if (!property.isQuoted) {
        if (const auto check = parseCheck(property.value)) {
            return *check;
        }
        // Integers are tried before reals, since "3" would read as a real too and lose its kind.
        // Quoted text skips all of these tests.
        if (const auto integer = parseNumber<int>(property.value)) {
            return *integer;
        }
        if (const auto real = parseNumber<double>(property.value)) {
            return *real;
        }
    }
    return property.value;
}

} // namespace engine::layoutValue
