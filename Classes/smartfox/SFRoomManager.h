#pragma once

#include "smartfox/SFTypes.h"
#include "smartfox/utils/SFRoomHelper.h"

#include <string>

namespace sf {

class Bridge;

/// The client's room operations. It keeps no state: every answer comes from the client kit.
class RoomManager {
public:
    explicit RoomManager(Bridge& bridge);

    Sfs2X::Entities::RoomList getRoomList() const;
    /// The room of that name, or null.
    RoomPtr getRoomByName(const std::string& name) const;

    /// The new room arrives as a room-add event, and still has to be joined.
    void createRoom(const std::string& roomName, const std::string& mapName, int medal);
    void joinRoom(const RoomPtr& room);
    void leaveRoom();
    /// Keeps the joined room out of other players' searches.
    void hide();
    bool isJoined() const;

    void setReady(int playerId, int round);
    void setRoomVariables(const RoomVariableList& variables);

    /// The own seat in the joined room, 1 or 2; 0 outside a room.
    int getPlayerId() const;
    int getOpponentPlayerId() const;
    RoomHelper getRoomHelper() const;

private:
    const RoomPtr& getJoinedRoom() const;

    Bridge& bridge_;
};

} // namespace sf
