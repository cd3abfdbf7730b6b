#pragma once

#include "server/Options.h"
#include "server/RateLimit.h"
#include "server/Room.h"
#include "server/Session.h"
#include "wire/Value.h"

#include <map>
#include <optional>
#include <string>

namespace server {

/// The logged-in players and the rooms. It keeps every player's room list up to date.
class Lobby {
public:
    explicit Lobby(const Options& options)
        : options_(options),
          roomsMade_(options.limits.roomsPerAddress, options.limits.addressWindow) {}

    void enter(Session& player);
    /// Takes the player out of its room, and removes the rooms that were waiting for it.
    void exit(Session& player);
    /// The session under that login name, or null.
    Session* findPlayer(const std::string& name) const;

    wire::Array describeRooms() const;
    /// The room that the client has joined, or null.
    Room* getRoomOf(const Session& session) const;

    /// The room shows the creator's rating, which is null when its record is not at hand.
    void createRoom(Session& sender, const wire::Object& params,
                    const std::optional<Identity>& creator);
    void joinRoom(Session& sender, int roomId);

    /// These need the sender to be in a room.
    void leaveRoom(Session& sender);
    void hideRoom(const Session& sender, bool hidden);
    void setRoomVariables(const Session& sender, const wire::Object& variables,
                          const Identity& identity);

    /// Forgets the rooms made before the window of their limit.
    void forgetOld() { roomsMade_.forgetOld(); }

private:
    /// Why the room cannot be made, or null.
    const char* findObjection(const Session& sender, const wire::Object& params,
                              const std::optional<Identity>& creator) const;
    void announceState(const Room& room) const;
    void remove(const Room& room);
    void broadcast(const wire::Object& message) const;

    const Options& options_;
    std::map<std::string, Session*> players_;
    std::map<int, Room> rooms_;
    std::map<const Session*, Room*> joinedRooms_;
    RateLimit roomsMade_;
    int lastRoomId_ = 0;
};

} // namespace server
