#pragma once

#include "wire/Value.h"

#include <string>

namespace wire {

/// Appends the object as MessagePack. The library that reads it can write only from a tree of its
/// own, and building one for every message passed on was the larger part of the server's work.
void pack(const Object& object, std::string& bytes);

} // namespace wire
