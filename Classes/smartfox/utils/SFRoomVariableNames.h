/*
 * Builds variable names from a player's number, so that the reading and the writing helper agree
 * on them.
 */
#pragma once

#include <string>

/// The names of the room variables that describe one player.
namespace sf::variable {

inline std::string ofPlayer(int player, const std::string& what) {
    return "player" + std::to_string(player) + what;
}

inline std::string loginName(int player) {
    return ofPlayer(player, "LoginName");
}

inline std::string nickname(int player) {
    return ofPlayer(player, "Nickname");
}

inline std::string characterName(int player) {
    return ofPlayer(player, "CharacterName");
}

inline std::string medal(int player) {
    return ofPlayer(player, "Medal");
}

// The round follows directly after the word: player 1 in round 2 gives "player1Ready2".
inline std::string ready(int player, int round) {
    return ofPlayer(player, "Ready" + std::to_string(round));
}

} // namespace sf::variable
