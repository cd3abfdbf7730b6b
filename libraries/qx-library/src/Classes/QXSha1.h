#pragma once

#include <cstddef>
#include <string>

namespace qx {

/// The SHA-1 digest of the text's bytes, as 40 lower-case hexadecimal digits.
std::string generateSha1(const std::string& text);

namespace detail {

inline constexpr std::size_t Sha1DigestSize = 20;

/// Writes the 20 bytes of the digest, most significant first.
void calc(const void* bytes, std::size_t count, unsigned char* digest);
/// Writes the digest's 40 digits and a terminating NUL.
void convertByteToHexString(const unsigned char* digest, char* text);

} // namespace detail
} // namespace qx
