#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace engine {

std::string formatList(std::string_view pattern, fmt::printf_args arguments);

/// A type-safe printf into a string: `format("%s_%d.png", name, 3)`.
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, fmt::make_printf_args(arguments...));
}

} // namespace engine
