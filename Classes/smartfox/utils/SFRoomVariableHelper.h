/*
 * Declares a chainable builder whose setters each append one variable, named after its player, to
 * a single list.
 */
#pragma once

#include "smartfox/SFTypes.h"
#include "wire/Value.h"

#include <string>

namespace sf {

/// Builds the list of room variables that a client hands to `setRoomVariables`.
class RoomVariableHelper {
public:
    RoomVariableHelper();

    RoomVariableHelper& setLoginName(int player, const std::string& name);
    RoomVariableHelper& setNickname(int player, const std::string& nickname);
    RoomVariableHelper& setCharacterName(int player, const std::string& characterName);
    RoomVariableHelper& setMedal(int player, int medal);
    // Writes true, and nothing here takes it back; each round has a name of its own instead.
    RoomVariableHelper& setReady(int player, int round);

    // The list is a shared pointer, so a copy of it still sees what later setters append.
    const RoomVariableList& getVariables() const { return variables_; }

private:
    RoomVariableHelper& append(const std::string& name, const wire::Value& value);

    RoomVariableList variables_;
};

} // namespace sf
