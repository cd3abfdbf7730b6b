#pragma once

#include <sstream>
#include <string>

namespace qx {
namespace detail {

/// One stream for all, since making a stream costs more than most uses of it. Main thread only.
inline std::ostringstream& getClearedStream() {
    static std::ostringstream stream;
    stream.str({});
    stream.clear();
    return stream;
}

} // namespace detail

/// The arguments as a stream writes them, with nothing between.
template <class... Arguments>
std::string toString(const Arguments&... arguments) {
    std::ostringstream& stream = detail::getClearedStream();
    ((stream << arguments), ...);
    return stream.str();
}

} // namespace qx
