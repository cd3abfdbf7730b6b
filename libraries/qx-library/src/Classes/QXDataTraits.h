#pragma once

#include <chrono>
#include <string>

namespace qx {

/// The text form of a stored value. `load` throws as the standard conversions do, on text that is
/// no such value. Defined for bool, int, long, long long, their unsigned forms, float, double,
/// std::string and std::chrono::seconds.
template <class T>
struct DataTraits {
    static std::string store(const T& value);
    static T load(const std::string& text);
};

} // namespace qx
