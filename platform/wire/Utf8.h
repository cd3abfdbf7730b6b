#pragma once

#include <string_view>

namespace wire {

/// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
/// forms, no surrogates and nothing beyond U+10FFFF. Strict decoders refuse any of these, and a
/// frame that one peer cannot read would cut it off from all that follows.
bool isUtf8(std::string_view text);

} // namespace wire
