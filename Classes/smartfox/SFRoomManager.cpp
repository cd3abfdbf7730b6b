/*
 * Turns room operations into requests on the bridge, and answers queries from the bridge's client
 * at the moment of the call. The operations return nothing, so their outcome shows in events or in
 * a later query. Those that concern the joined room fetch it anew through getJoinedRoom. Setting
 * variables and asking for a seat or a helper assert that there is one, so check isJoined first.
 */
#include "smartfox/SFRoomManager.h"

#include "Settings.h"
#include "client-kit/SmartFox.h"
#include "engine/core/Assert.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFListeners.h"
#include "smartfox/requests/SFMatchRequests.h"

#include <boost/make_shared.hpp>

#include <memory>

namespace sf {

namespace {

namespace kit = Sfs2X::Requests;

constexpr char GameGroup[] = "default";

} // namespace

// Keeps only a reference, so the bridge must outlive this object.
RoomManager::RoomManager(Bridge& bridge) : bridge_(bridge) {
    bridge_.addListener(
        std::make_shared<ExtensionResponseListener>([](const std::string&, const Params&) {}));
}

// Lists GameGroup alone; getRoomByName applies no such filter.
Sfs2X::Entities::RoomList RoomManager::getRoomList() const {
    return bridge_.getClient()->GetRoomListFromGroup(GameGroup);
}

RoomPtr RoomManager::getRoomByName(const std::string& name) const {
    return bridge_.getClient()->GetRoomByName(name);
}

void RoomManager::createRoom(const std::string& roomName, const std::string& mapName, int medal) {
    bridge_.sendRequest(
        CreateRoomRequest().setRoomName(roomName).setMapName(mapName).setMedal(medal));
}

void RoomManager::joinRoom(const RoomPtr& room) {
    bridge_.sendRequest(boost::make_shared<kit::JoinRoomRequest>(room));
}

void RoomManager::leaveRoom() {
    bridge_.sendRequest(boost::make_shared<kit::LeaveRoomRequest>(getJoinedRoom()));
}

void RoomManager::hide() {
    bridge_.sendRequest(boost::make_shared<kit::ChangeRoomPasswordStateRequest>(
        getJoinedRoom(), settings::RoomPassword));
}

bool RoomManager::isJoined() const {
    return getJoinedRoom() != nullptr;
}

void RoomManager::setReady(int playerId, int round) {
    bridge_.sendRequest(ReadyRequest().setPlayerId(playerId).setRound(round));
}

void RoomManager::setRoomVariables(const RoomVariableList& variables) {
    ENGINE_ASSERT(isJoined());
    bridge_.setRoomVariables(variables, getJoinedRoom());
}

int RoomManager::getPlayerId() const {
    ENGINE_ASSERT(isJoined());
    // The kit's own user may be null, and then the seat is 0.
    const UserPtr& self = bridge_.getClient()->MySelf();
    return self ? self->PlayerId() : 0;
}

int RoomManager::getOpponentPlayerId() const {
    // Seat 1 gives 2 and seat 2 gives 1. Seat 0 also gives 1, so the answer means something only
    // for a seated player.
    return getPlayerId() == 1 ? 2 : 1;
}

RoomHelper RoomManager::getRoomHelper() const {
    ENGINE_ASSERT(isJoined());
    return RoomHelper(getJoinedRoom());
}

const RoomPtr& RoomManager::getJoinedRoom() const {
    return bridge_.getClient()->JoinedRoom();
}

} // namespace sf
