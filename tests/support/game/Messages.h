#pragma once

#include "wire/Value.h"

#include <ostream>
#include <string>

namespace test {

/// With the right password and zone; anonymous for an empty name.
wire::Object makeLogin(const std::string& name);
wire::Object makeCommand(const std::string& command, wire::Object params = {});

} // namespace test

// So that a failed expectation shows a message and not its bytes.
namespace wire {
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Object& object, std::ostream* out);
} // namespace wire
