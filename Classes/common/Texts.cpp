/*
 * Formats, parses and cuts text for display and for the server protocol. The functions keep no
 * state of their own; translation and base64 are passed on to their libraries. The UTF-8 helpers
 * count code points by skipping continuation bytes, so a cut does not fall inside a character's
 * bytes.
 */
#include "common/Texts.h"

#include "QXLanguageSwitcher.h"
#include "engine/io/Base64.h"

#include <algorithm>
#include <charconv>

namespace vorlisk {
namespace {

bool beginsCodePoint(char byte) {
    // Continuation bytes have the form 10xxxxxx; any other byte starts a code point.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string translate(const std::string& key, const std::vector<std::string>& arguments) {
    return qx::LanguageSwitcher::getInstance()->getText(key, arguments);
}

std::string intToString(int number) {
    constexpr std::size_t GroupDigits = 3;
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come. For -1234567
    // commas go in at 5 and then 2; starting after the sign keeps "-123" from becoming "-,123".
    for (std::size_t end = text.size(); end > firstDigit + GroupDigits;) {
        end -= GroupDigits;
        text.insert(end, 1, ',');
    }
    return text;
}

std::optional<int> parseInt(std::string_view text) {
    // In a text of blanks alone nothing is found, and the limit to its size leaves an empty text,
    // which then fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    int number = 0;
    // Trailing characters are ignored, so "12abc" gives 12. A leading plus sign is not accepted.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

void Split(std::vector<std::string>& out, std::string_view text, std::string_view delimiters,
           bool skipEmpty) {
    // The bound includes the size itself, so "a," yields a last empty piece unless empty ones are
    // skipped.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(delimiters, begin), text.size());
        if (end > begin || !skipEmpty) {
            out.emplace_back(text.substr(begin, end - begin));
        }
        begin = end + 1;
    }
}

std::vector<std::vector<std::string>> splitList(std::string_view text) {
    std::vector<std::string> pieces;
    Split(pieces, text, ";", true);
    std::vector<std::vector<std::string>> entries;
    for (const auto& piece : pieces) {
        // Empty fields are dropped as well: "a,,2" becomes two fields.
        Split(entries.emplace_back(), piece, ",", true);
    }
    return entries;
}

std::size_t utf8_len(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, beginsCodePoint));
}

std::string utf8_substr(std::string_view text, std::size_t n) {
    std::size_t seen = 0;
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return (seen += beginsCodePoint(byte)) >= n; });
    return {text.begin(), end};
}

std::string utf8_cutString(std::string_view text, std::size_t n) {
    if (utf8_len(text) <= n) {
        return std::string(text);
    }
    // With n = 5, a text of seven letters "abcdefg" becomes "abc...". For n below 3 only the dots
    // remain.
    return utf8_substr(text, n > 0 ? n - 1 : 0) + "...";
}

std::string strbase64Encode(std::string_view bytes) {
    return engine::base64::encode(bytes);
}

std::string strbase64Decode(std::string_view text) {
    return engine::base64::decode(text).value_or("");
}

} // namespace vorlisk
