#pragma once

#include <array>
#include <optional>
#include <sstream>
#include <string>

namespace engine {

/// Reads exactly so many space-separated numbers, none negative, as property lists hold rectangles
/// and colours.
template <std::size_t Count>
std::optional<std::array<float, Count>> parseNumbers(const std::string& text) {
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        if (!(stream >> number) || number < 0) {
            return std::nullopt;
        }
    }
    std::string rest;
    return stream >> rest ? std::nullopt : std::optional(numbers);
}

} // namespace engine
