/*
 * Looks names up in the content tables by linear search, with the first character in its table as
 * the fallback.
 */
#include "server/Catalogue.h"

#include "Content.h"

#include <algorithm>

namespace server {

bool isLevel(std::string_view name) {
    return std::ranges::find(content::LevelNames, name) != std::end(content::LevelNames);
}

bool isCharacter(std::string_view name) {
    return std::ranges::find(content::CharacterNames, name) != std::end(content::CharacterNames);
}

std::string_view getDefaultCharacter() {
    return content::CharacterNames[0];
}

std::string_view getPlayableCharacter(std::string_view name) {
    // A known name comes back as the caller's own view, valid only while the caller's text lives.
    return isCharacter(name) ? name : getDefaultCharacter();
}

} // namespace server
