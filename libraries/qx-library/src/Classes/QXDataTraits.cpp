/*
 * Converts stored values to text and back, with the conversion for each type chosen at compile
 * time. Both directions must agree on the format, because text written by store is what load later
 * has to parse.
 */
#include "QXDataTraits.h"

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>

namespace qx {

using std::is_same_v;

template <class T>
std::string DataTraits<T>::store(const T& value) {
    if constexpr (is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else if constexpr (is_same_v<T, std::chrono::seconds>) {
        // Only the count is written, so 90 seconds becomes "90", and load reads it as seconds
        // again.
        return std::to_string(value.count());
    } else {
        // Unlike std::to_string, this writes as many digits of a fraction as it takes to read the
        // same number back.
        return fmt::to_string(value);
    }
}

template <class T>
T DataTraits<T>::load(const std::string& text) {
    if constexpr (is_same_v<T, bool>) {
        // Stricter than the number types: "true", "01" and empty text all throw.
        if (text != "1" && text != "0") {
            throw std::invalid_argument("DataTraits<bool>");
        }
        return text == "1";
    } else if constexpr (is_same_v<T, std::string>) {
        // Empty text is a valid string, so this branch does not throw on it.
        return text;
    } else if constexpr (is_same_v<T, int>) {
        // Parsing stops at the first character that doesn't fit, so "12abc" gives 12. Text without
        // a leading number throws std::invalid_argument, and a number too large throws
        // std::out_of_range.
        return std::stoi(text);
    } else if constexpr (is_same_v<T, long>) {
        return std::stol(text);
    } else if constexpr (is_same_v<T, long long> || is_same_v<T, std::chrono::seconds>) {
        return T(std::stoll(text));
    } else if constexpr (is_same_v<T, unsigned> || is_same_v<T, unsigned long>) {
        return static_cast<T>(std::stoul(text));
    } else if constexpr (is_same_v<T, unsigned long long>) {
        return std::stoull(text);
    } else if constexpr (is_same_v<T, float>) {
        return std::stof(text);
    } else {
        return std::stod(text);
    }
}

// The member templates are defined in this source file, so a type missing from this list compiles
// elsewhere but fails to link.
template struct DataTraits<bool>;
template struct DataTraits<int>;
template struct DataTraits<long>;
template struct DataTraits<long long>;
template struct DataTraits<unsigned>;
template struct DataTraits<unsigned long>;
template struct DataTraits<unsigned long long>;
template struct DataTraits<float>;
template struct DataTraits<double>;
template struct DataTraits<std::string>;
template struct DataTraits<std::chrono::seconds>;

} // namespace qx
