// SHA-1 as the Secure Hash Standard (FIPS 180-4) defines it, with the standard's own letters.

#include "QXSha1.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace qx {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 5>;

constexpr std::size_t BlockSize = 64;
constexpr std::size_t LengthFieldSize = 8;
constexpr std::size_t Rounds = 80;
constexpr unsigned char EndMarker = 0x80;
constexpr State InitialState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};

void writeBigEndian(std::uint64_t value, unsigned char* bytes, std::size_t count) {
    for (; count > 0; value >>= 8) {
        bytes[--count] = static_cast<unsigned char>(value);
    }
}

std::array<Word, Rounds> makeSchedule(const unsigned char* block) {
    std::array<Word, Rounds> w{};
    for (std::size_t i = 0; i < BlockSize; ++i) {
        w[i / sizeof(Word)] = w[i / sizeof(Word)] << 8 | block[i];
    }
    for (std::size_t t = BlockSize / sizeof(Word); t < Rounds; ++t) {
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    }
    return w;
}

/// The round's function plus its constant.
Word mix(std::size_t round, Word b, Word c, Word d) {
    switch (round / (Rounds / 4)) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5a827999;
    case 1:
        return (b ^ c ^ d) + 0x6ed9eba1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
    default:
        return (b ^ c ^ d) + 0xca62c1d6;
    }
}

void absorb(State& state, const unsigned char* block) {
    const auto w = makeSchedule(block);
    State working = state;
    for (std::size_t t = 0; t < Rounds; ++t) {
        const auto [a, b, c, d, e] = working;
        working = {std::rotl(a, 5) + mix(t, b, c, d) + e + w[t], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] += working[i];
    }
}

} // namespace

void detail::calc(const void* bytes, std::size_t count, unsigned char* digest) {
    State state = InitialState;
    const auto* next = static_cast<const unsigned char*>(bytes);
    std::size_t left = count;
    for (; left >= BlockSize; left -= BlockSize, next += BlockSize) {
        absorb(state, next);
    }

    // The end marker and the length in bits follow the rest, in a second block if need be.
    std::array<unsigned char, 2 * BlockSize> tail{};
    std::copy_n(next, left, tail.begin());
    tail[left] = EndMarker;
    const std::size_t tailSize = left + LengthFieldSize < BlockSize ? BlockSize : tail.size();
    writeBigEndian(std::uint64_t{count} * 8, &tail[tailSize - LengthFieldSize], LengthFieldSize);
    for (std::size_t offset = 0; offset < tailSize; offset += BlockSize) {
        absorb(state, &tail[offset]);
    }

    for (std::size_t i = 0; i < state.size(); ++i) {
        writeBigEndian(state[i], digest + i * sizeof(Word), sizeof(Word));
    }
}

void detail::convertByteToHexString(const unsigned char* digest, char* text) {
    constexpr const char* Digits = "0123456789abcdef";
    for (std::size_t i = 0; i < Sha1DigestSize; ++i) {
        *text++ = Digits[digest[i] / 16];
        *text++ = Digits[digest[i] % 16];
    }
    *text = '\0';
}

std::string generateSha1(const std::string& text) {
    std::array<unsigned char, detail::Sha1DigestSize> digest;
    std::array<char, 2 * detail::Sha1DigestSize + 1> digits;
    detail::calc(text.data(), text.size(), digest.data());
    detail::convertByteToHexString(digest.data(), digits.data());
    return digits.data();
}

} // namespace qx
