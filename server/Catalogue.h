#pragma once

#include <string_view>

namespace server {

/// The game's levels and characters, as its assets define them. A client may name no other.
bool isLevel(std::string_view name);
bool isCharacter(std::string_view name);
/// The character of a new player, and of one whose record names none that the game has.
std::string_view getDefaultCharacter();
/// The character of that name, or the default one if the game has none of that name.
std::string_view getPlayableCharacter(std::string_view name);

} // namespace server
