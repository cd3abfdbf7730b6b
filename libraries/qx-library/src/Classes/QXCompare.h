#pragma once

#include <functional>

namespace qx {

/// Orders pairs by their second members alone.
template <class Compare = std::less<>>
struct Compare2nd {
    template <class Pair>
    bool operator()(const Pair& a, const Pair& b) const {
        return Compare{}(a.second, b.second);
    }
};

} // namespace qx
