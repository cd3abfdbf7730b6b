/*
 * Collects room variables under names from the same functions that `RoomHelper` reads by, so a
 * value set here is found there. Each setter passes through `append`, which wraps the value, marks
 * it and returns the helper for chaining.
 */
#include "smartfox/utils/SFRoomVariableHelper.h"

#include "smartfox/utils/SFRoomVariableNames.h"

#include <boost/make_shared.hpp>

namespace sf {

// `append` dereferences the list, so it has to exist from the start.
RoomVariableHelper::RoomVariableHelper()
    : variables_(boost::make_shared<RoomVariableList::element_type>()) {}

RoomVariableHelper& RoomVariableHelper::setLoginName(int player, const std::string& name) {
    return append(variable::loginName(player), name);
}

RoomVariableHelper& RoomVariableHelper::setNickname(int player, const std::string& nickname) {
    return append(variable::nickname(player), nickname);
}

RoomVariableHelper& RoomVariableHelper::setCharacterName(int player,
                                                         const std::string& characterName) {
    return append(variable::characterName(player), characterName);
}

RoomVariableHelper& RoomVariableHelper::setMedal(int player, int medal) {
    return append(variable::medal(player), medal);
}

RoomVariableHelper& RoomVariableHelper::setReady(int player, int round) {
    return append(variable::ready(player, round), true);
}

// Only ever adds: setting the same name twice leaves two entries, in the order of the calls.
RoomVariableHelper& RoomVariableHelper::append(const std::string& name, const wire::Value& value) {
    const auto added = boost::make_shared<Sfs2X::Entities::Variables::SFSRoomVariable>(name, value);
    added->IsPrivate(true);
    added->IsPersistent(true);
    variables_->push_back(added);
    return *this;
}

} // namespace sf
