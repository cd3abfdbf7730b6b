/*
 * Converts between bytes and base64 text by passing the bits through a small queue: `encode`
 * pushes eight and pops six, `decode` pushes six and pops eight. Each call has its own queue, so
 * nothing carries over.
 */
#include "engine/io/Base64.h"

#include <cstdint>

namespace engine::base64 {
namespace {

constexpr std::string_view Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';
constexpr std::size_t GroupLength = 4;
constexpr int DigitBits = 6;
constexpr int ByteBits = 8;

/// Takes bits in pieces of one width and gives them out in pieces of another.
struct BitQueue {
    std::uint32_t bits = 0;
    int count = 0;

    void push(std::size_t value, int width) {
        bits = bits << width | static_cast<std::uint32_t>(value);
        count += width;
    }
    std::uint32_t pop(int width) {
        count -= width;
        // The oldest bits leave first. They stay in `bits` above the count, where the mask hides
        // them from later pops.
        return bits >> count & ((1u << width) - 1);
    }
};

} // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    BitQueue queue;
    for (const unsigned char byte : bytes) {
        queue.push(byte, ByteBits);
        while (queue.count >= DigitBits) {
            text += Digits[queue.pop(DigitBits)];
        }
    }
    // A single byte leaves 8 - 6 = 2 bits, so four zero bits complete the second digit, and two
    // padding characters follow.
    if (queue.count > 0) {
        queue.push(0, DigitBits - queue.count);
        text += Digits[queue.pop(DigitBits)];
    }
    while (text.size() % GroupLength != 0) {
        text += Padding;
    }
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    std::string bytes;
    BitQueue queue;
    // For a text of only padding and line breaks, npos + 1 wraps to 0 and the result is empty
    // bytes. A padding character before the last digit is not in `Digits` and fails.
    for (const char character : text.substr(0, text.find_last_not_of("=\r\n") + 1)) {
        if (character == '\r' || character == '\n') {
            continue;
        }
        const std::size_t digit = Digits.find(character);
        if (digit == std::string_view::npos) {
            return std::nullopt;
        }
        queue.push(digit, DigitBits);
        // One byte at most is ready here, since no more than six bits were waiting before the
        // push.
        if (queue.count >= ByteBits) {
            bytes += static_cast<char>(queue.pop(ByteBits));
        }
    }
    // A whole digit left over means that the text was cut short.
    return queue.count < DigitBits ? std::optional(bytes) : std::nullopt;
}

} // namespace engine::base64
