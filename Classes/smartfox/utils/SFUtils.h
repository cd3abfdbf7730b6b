#pragma once

#include "smartfox/SFTypes.h"

#include <stdexcept>
#include <string>

namespace sf {

/// A message lacks something that its reader cannot do without. The bridge catches this, logs it
/// and drops the message, so read everything before changing anything.
class MalformedMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Readers of a message's keys.
namespace Utils {

bool getResult(const Params& params);

/// These throw `MalformedMessage` when the key is missing or has another type.
std::string requireText(const Params& params, const std::string& key);
boost::shared_ptr<Sfs2X::Entities::Data::SFSArray> requireArray(const Params& params,
                                                                const std::string& key);

/// A missing number reads as zero; one that is not finite throws `MalformedMessage`.
float requireFinite(const Params& params, const std::string& key);

} // namespace Utils

} // namespace sf
