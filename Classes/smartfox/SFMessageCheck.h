#pragma once

#include "smartfox/SFTypes.h"

#include <string>

namespace sf {

/// Throws `MalformedMessage` if the command's readers could not read the message. A message has
/// several listeners, so it is tried here first: then either all of them apply it or none does.
void checkMessage(const std::string& command, const Params& params);

} // namespace sf
