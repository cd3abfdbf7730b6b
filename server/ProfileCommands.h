#pragma once

#include "server/Options.h"
#include "server/RateLimit.h"
#include "server/Records.h"
#include "server/Session.h"
#include "wire/Value.h"

#include <string>

namespace server {

/// Carries out a command that reads or changes records, and replies if the command has a reply.
/// The record is always the sender's own, whatever name the parameters give. False for a command
/// of another kind. Registrations count against the sender's address in `registrations`.
bool runProfileCommand(const Options& options, Records& records, RateLimit& registrations,
                       Session& sender, const std::string& command, const wire::Object& params);

} // namespace server
