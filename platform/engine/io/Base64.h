#pragma once

#include <optional>
#include <string>

/// Base64 as in RFC 4648.
namespace engine::base64 {

std::string encode(std::string_view bytes);

/// Nothing for a text that is not base64. Line breaks are skipped, and padding may be left off.
std::optional<std::string> decode(std::string_view text);

} // namespace engine::base64
