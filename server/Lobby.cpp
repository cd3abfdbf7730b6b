/*
 * Keeps the logged-in players by name and the rooms by id, and tells every entered player when a
 * room appears, changes state or goes. A new room waits for its creator, and joinRoom records the
 * session's seat there in joinedRooms_, which the leaving, hiding and variable calls depend on.
 * Rooms live inside map nodes, which do not move, so the pointers in joinedRooms_ hold until the
 * room is erased. Sessions are only pointed to, so each must exit before it is destroyed.
 */
#include "server/Lobby.h"

#include "server/Catalogue.h"
#include "wire/Frame.h"
#include "wire/Protocol.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

/// Keeps the room list of a login within one frame.
constexpr std::size_t MaxRooms = 1000;

} // namespace

void Lobby::enter(Session& player) {
    players_[player.getName()] = &player;
}

void Lobby::exit(Session& player) {
    // Taken from the table first, so that the broadcasts that follow no longer go to the player
    // who is going.
    players_.erase(player.getName());
    if (getRoomOf(player)) {
        leaveRoom(player);
    }
    for (auto entry = rooms_.begin(); entry != rooms_.end();) {
        // The iterator moves on before the room goes, since erasing a map element invalidates only
        // the iterators to that element.
        if (const Room& room = entry++->second; room.isWaitingFor(player)) {
            remove(room);
        }
    }
}

Session* Lobby::findPlayer(const std::string& name) const {
    const auto entry = players_.find(name);
    return entry == players_.end() ? nullptr : entry->second;
}

wire::Array Lobby::describeRooms() const {
    wire::Array rooms;
    for (const auto& [id, room] : rooms_) {
        rooms.emplace_back(room.describe());
    }
    return rooms;
}

Room* Lobby::getRoomOf(const Session& session) const {
    const auto entry = joinedRooms_.find(&session);
    return entry == joinedRooms_.end() ? nullptr : entry->second;
}

void Lobby::createRoom(Session& sender, const wire::Object& params,
                       const std::optional<Identity>& creator) {
    const char* objection = findObjection(sender, params, creator);
    // The allowance is touched only when nothing else stands in the way, so a refused request does
    // not use it up.
    if (!objection && !roomsMade_.take(sender.getAddress())) {
        objection = "Too many rooms made from this address";
    }
    if (objection) {
        sender.send({{"type", wire::type::RoomCreationError}, {"reason", objection}});
        return;
    }
    do {
        // Ids run from 1 to the largest int and then start again at 1, since the largest modulo
        // itself is 0. Ids still in use are passed over.
        lastRoomId_ = lastRoomId_ % std::numeric_limits<int>::max() + 1;
    } while (rooms_.contains(lastRoomId_));
    // The medal is what searches match ratings by, so it is the creator's own, not what it says.
    const wire::Object variables{{"mapName", params["mapName"]},
                                 {"medal", creator->medal},
                                 {"ranking", options_.rankingRooms}};
    const Room& room =
        rooms_.try_emplace(lastRoomId_, lastRoomId_, params["roomName"].asText(), sender, variables)
            .first->second;
    broadcast({{"type", wire::type::RoomAdd}, {"room", room.describe()}});
}

void Lobby::joinRoom(Session& sender, int roomId) {
    const auto entry = rooms_.find(roomId);
    if (!sender.isPlayer() || entry == rooms_.end() || !entry->second.admits(sender)) {
        sender.send({{"type", wire::type::RoomJoinError}, {"reason", "The room is not open"}});
        return;
    }
    if (getRoomOf(sender)) {
        // This can erase the room being left, but `entry` stays valid: admits() turns down a
        // room's own occupants, so the two rooms differ.
        leaveRoom(sender);
    }
    Room& room = entry->second;
    joinedRooms_[&sender] = &room;
    room.join(sender);
    announceState(room);
}

void Lobby::leaveRoom(Session& sender) {
    // Removes the entry and yields its pointer in one step. Without an entry the node would be
    // empty and mapped() undefined, hence the need to be in a room.
    Room& room = *joinedRooms_.extract(&sender).mapped();
    room.leave(sender);
    if (room.isEmpty()) {
        remove(room);
    } else {
        announceState(room);
    }
}

void Lobby::hideRoom(const Session& sender, bool hidden) {
    Room& room = *getRoomOf(sender);
    const bool wasLocked = room.isLocked();
    room.setHidden(hidden);
    // A room that a bot or a departed player already locks looks the same hidden or shown, so
    // nothing is sent then.
    if (room.isLocked() != wasLocked) {
        announceState(room);
    }
}

void Lobby::setRoomVariables(const Session& sender, const wire::Object& variables,
                             const Identity& identity) {
    Room& room = *getRoomOf(sender);
    const bool wasLocked = room.isLocked();
    // This may seat a bot, which locks the room.
    room.setVariables(sender, variables, identity);
    if (room.isLocked() != wasLocked) {
        announceState(room);
    }
}

const char* Lobby::findObjection(const Session& sender, const wire::Object& params,
                                 const std::optional<Identity>& creator) const {
    if (!sender.isPlayer()) {
        return "Only a registered player may make a room";
    }
    if (!creator) {
        return "The records are not available";
    }
    if (!isName(params["roomName"])) {
        return "The name of the room is empty or too long";
    }
    if (const auto* map = params["mapName"].getIf<std::string>(); !map || !isLevel(*map)) {
        return "There is no such level";
    }
    int waiting = 0;
    for (const auto& [id, room] : rooms_) {
        if (room.getName() == params["roomName"].asText()) {
            return "A room of that name exists";
        }
        waiting += room.isWaitingFor(sender) ? 1 : 0;
    }
    // With the default limit of 4, a player with four rooms still waiting for it is refused a
    // fifth.
    const bool full = waiting >= options_.limits.waitingRooms || rooms_.size() >= MaxRooms;
    return full ? "Too many rooms" : nullptr;
}

void Lobby::announceState(const Room& room) const {
    broadcast(room.makeMessage(wire::type::RoomState));
}

void Lobby::remove(const Room& room) {
    // Copied first, because `room` refers to the element that the next line destroys.
    const int id = room.getId();
    rooms_.erase(id);
    broadcast({{"type", wire::type::RoomRemove}, {"roomId", id}});
}

void Lobby::broadcast(const wire::Object& message) const {
    const std::string frame = wire::encodeFrame(message);
    for (const auto& [name, player] : players_) {
        player->sendFrame(frame);
    }
}

} // namespace server
