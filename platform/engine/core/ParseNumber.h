#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

/// Nothing unless the whole text is one finite number that fits the type. A whole number may be
/// given its base.
template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace engine
