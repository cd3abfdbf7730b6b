/*
 * Answers questions about one room from its attributes and its room variables. Variables are
 * looked up through `find`, which gives null for a helper over no room, and its callers check for
 * null before they read a value. Texts and medals assert on null before falling back, while flags
 * quietly read as false.
 */
#include "smartfox/utils/SFRoomHelper.h"

#include "engine/core/Assert.h"
#include "smartfox/utils/SFRoomVariableNames.h"

namespace sf {

std::string RoomHelper::getRoomName() const {
    return room_ ? room_->Name() : "";
}

std::string RoomHelper::getMapName() const {
    const auto found = find("mapName");
    return ENGINE_ASSERT(found) ? found->Value().asText() : "";
}

int RoomHelper::getMedal() const {
    const auto found = find("medal");
    return ENGINE_ASSERT(found) ? found->Value().asInt() : -1;
}

std::string RoomHelper::getLoginName(int player) const {
    const auto found = find(variable::loginName(player));
    return ENGINE_ASSERT(found) ? found->Value().asText() : "";
}

std::string RoomHelper::getNickname(int player) const {
    const auto found = find(variable::nickname(player));
    return ENGINE_ASSERT(found) ? found->Value().asText() : "";
}

std::string RoomHelper::getCharacterName(int player) const {
    const auto found = find(variable::characterName(player));
    return ENGINE_ASSERT(found) ? found->Value().asText() : "";
}

// Falls back to 0, unlike the room's own medal, which falls back to -1, so one test for a missing
// medal does not fit both.
int RoomHelper::getMedal(int player) const {
    const auto found = find(variable::medal(player));
    return ENGINE_ASSERT(found) ? found->Value().asInt() : 0;
}

bool RoomHelper::isReady(int player, int round) const {
    return isSet(variable::ready(player, round));
}

bool RoomHelper::isReady(int round) const {
    return isReady(1, round) && isReady(2, round);
}

bool RoomHelper::isOpponentPlaying() const {
    return room_ && room_->UserCount() == 2;
}

// Exactly one user has to be waiting: an empty game room fails this as much as a full one.
bool RoomHelper::isJoinable() const {
    return room_ && room_->IsGame() && room_->UserCount() == 1 && !room_->IsPasswordProtected();
}

bool RoomHelper::isRanking() const {
    return isSet("ranking");
}

boost::shared_ptr<Sfs2X::Entities::Variables::RoomVariable>
RoomHelper::find(const std::string& name) const {
    return room_ ? room_->GetVariable(name) : nullptr;
}

// Goes without an assertion, since a flag that nobody has set yet is an ordinary state.
bool RoomHelper::isSet(const std::string& name) const {
    const auto found = find(name);
    return found && found->Value().asBool();
}

} // namespace sf
