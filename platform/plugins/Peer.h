#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace plugins {

using StringMap = std::map<std::string, std::string>;

using Parameter = std::variant<bool, int, std::int64_t, std::string, StringMap>;
using Parameters = std::vector<Parameter>;

using Result = std::variant<std::monostate, bool, int, float, std::string>;

/// What does a plugin's work on the platform at hand: a Java object, or a desktop stand-in. It is
/// called on the main thread, and speaks up later through `replies()`.
class Peer {
public:
    virtual ~Peer() = default;

    /// `result` arrives as the zero of the kind that the caller expects. A peer that doesn't know
    /// the method leaves it so.
    virtual void call(const std::string& method, const Parameters& parameters, Result& result) = 0;

    /// Whether the peer has a method of exactly this Java signature.
    virtual bool hasMethod(const std::string& /*method*/, const std::string& /*signature*/) {
        return false;
    }
};

} // namespace plugins
