#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlisk {

/// The text of a key in the current language, with its placeholders filled.
std::string translate(const std::string& key, const std::vector<std::string>& arguments = {});

/// With thousands separators: "-1,234,567".
std::string intToString(int number);

/// The decimal number that the text begins with, after any blanks; nothing when there is none or
/// it does not fit.
std::optional<int> parseInt(std::string_view text);

/// Appends the pieces of the text that lie between any of the delimiters.
void Split(std::vector<std::string>& out, std::string_view text, std::string_view delimiters,
           bool skipEmpty);

/// The fields of each entry of a list in the protocol's form, "a,1;b,2;".
std::vector<std::vector<std::string>> splitList(std::string_view text);

/// The number of code points.
std::size_t utf8_len(std::string_view text);
/// What comes before the n-th code point, counted from one.
std::string utf8_substr(std::string_view text, std::size_t n);
/// A text of more than n code points is cut to its first n - 2 and "...".
std::string utf8_cutString(std::string_view text, std::size_t n);

std::string strbase64Encode(std::string_view bytes);
/// Empty when the text is not base64.
std::string strbase64Decode(std::string_view text);

} // namespace vorlisk
