/*
 * Reads single keys of a message. The `require` readers hand back a usable value or throw
 * `MalformedMessage` with the key's name in its text, so their callers need no checks of their
 * own.
 */
#include "smartfox/utils/SFUtils.h"

#include <cmath>
#include <utility>

namespace sf::Utils {

bool getResult(const Params& params) {
    return params->GetBool("result");
}

std::string requireText(const Params& params, const std::string& key) {
    auto text = params->GetUtfString(key);
    if (!text) {
        throw MalformedMessage("no text \"" + key + '"');
    }
    return std::move(*text);
}

boost::shared_ptr<Sfs2X::Entities::Data::SFSArray> requireArray(const Params& params,
                                                                const std::string& key) {
    auto array = params->GetSFSArray(key);
    if (!array) {
        throw MalformedMessage("no array \"" + key + '"');
    }
    return array;
}

float requireFinite(const Params& params, const std::string& key) {
    const float number = params->GetFloat(key);
    // Stops NaN and both infinities here, before they can spread through a caller's arithmetic.
    if (!std::isfinite(number)) {
        throw MalformedMessage('"' + key + "\" is not finite");
    }
    return number;
}

} // namespace sf::Utils
