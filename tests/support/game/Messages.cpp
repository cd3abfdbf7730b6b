/*
 * Builds login and command messages, and lets gtest print wire values readably in its failures.
 * The printers stand in namespace wire because gtest finds PrintTo through the namespace of its
 * argument.
 */
#include "support/game/Messages.h"

#include "Settings.h"
#include "server/Session.h"
#include "wire/Protocol.h"

#include <gtest/gtest.h>

#include <utility>

namespace test {

wire::Object makeLogin(const std::string& name) {
    return {{"type", wire::type::Login},
            {"name", name},
            {"password", name.empty() ? "" : settings::LoginPassword},
            {"zone", settings::Zone}};
}

wire::Object makeCommand(const std::string& command, wire::Object params) {
    return server::makeExtensionMessage(command, std::move(params));
}

} // namespace test

namespace wire {

void PrintTo(const Value& value, std::ostream* out) {
    value.visit([out](const auto& content) { *out << testing::PrintToString(content); });
}

void PrintTo(const Object& object, std::ostream* out) {
    *out << "{ ";
    // Nested values come back through these printers. One member "a" of 1 gives "{ a: 1 }".
    for (const auto& [key, value] : object.getMembers()) {
        *out << key << ": " << testing::PrintToString(value) << ' ';
    }
    *out << '}';
}

} // namespace wire
