/*
 * Checks UTF-8 in one pass without computing code points. describeLead turns a first byte into the
 * sequence's length and the bounds of its second byte, and isUtf8 tests the rest against them
 * before it steps to the next sequence. Empty text passes.
 */
#include "wire/Utf8.h"

#include <cstddef>

namespace wire {

namespace {

constexpr bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

/// The bounds of a sequence's second byte, which alone rule out overlong forms, surrogates and
/// code points beyond U+10FFFF; the bytes after it are plain continuations.
struct Lead {
    int length;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xbf;
};

constexpr Lead describeLead(unsigned char byte) {
    if (byte < 0x80) {
        return {1};
    }
    if (byte >= 0xc2 && byte <= 0xdf) {
        return {2};
    }
    if (byte == 0xe0) {
        // E0 A0 80 is U+0800, and a lower second byte would spell a code point that fits in two
        // bytes.
        return {3, 0xa0};
    }
    if (byte == 0xed) {
        // ED A0 80 would be U+D800, the first surrogate.
        return {3, 0x80, 0x9f};
    }
    if (byte >= 0xe1 && byte <= 0xef) {
        return {3};
    }
    if (byte == 0xf0) {
        return {4, 0x90};
    }
    if (byte >= 0xf1 && byte <= 0xf3) {
        return {4};
    }
    if (byte == 0xf4) {
        return {4, 0x80, 0x8f};
    }
    // Left over are stray continuations, C0 and C1, which could only begin overlong forms, and F5
    // upwards.
    return {0};
}

} // namespace

bool isUtf8(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const Lead lead = describeLead(static_cast<unsigned char>(text[index]));
        // A sequence cut off by the end of the text fails here, which keeps the reads below within
        // bounds.
        if (lead.length == 0 || text.size() - index < static_cast<std::size_t>(lead.length)) {
            return false;
        }
        if (lead.length > 1) {
            const auto second = static_cast<unsigned char>(text[index + 1]);
            if (second < lead.lowest || second > lead.highest) {
                return false;
            }
            for (int offset = 2; offset < lead.length; ++offset) {
                if (!isContinuation(static_cast<unsigned char>(text[index + offset]))) {
                    return false;
                }
            }
        }
        index += static_cast<std::size_t>(lead.length);
    }
    return true;
}

} // namespace wire
