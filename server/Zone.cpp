/*
 * Sorts each client message by its type and sends it to the login code, the profile commands, the
 * lobby or the sender's room. A login checks the records and enters a named client into the lobby,
 * and `remove` undoes that. Later messages rely on this state: the sender's name leads to its
 * record, and the lobby knows its room. What a room shows of a player is read from the records,
 * not from the message.
 */
#include "server/Zone.h"

#include "server/ProfileCommands.h"
#include "wire/Protocol.h"

#include <fmt/core.h>

namespace server {

namespace {

constexpr char CreateRoomCommand[] = "vorlisk_create_room";

} // namespace

void Zone::receive(Session& sender, const wire::Object& message) {
    const std::string& type = message["type"].asText();
    if (type == wire::type::Ping) {
        sender.send({{"type", wire::type::Ping}, {"id", message["id"].asInt()}});
    } else if (type == wire::type::Login) {
        logIn(sender, message);
    } else if (!sender.isLoggedIn()) {
        // Only a ping and a login are handled before this point. An anonymous login is enough to
        // pass it, so handlers that need a name check for one themselves.
        return;
    } else if (type == wire::type::Extension) {
        runCommand(sender, message["cmd"].asText(), message["params"].asObject());
    } else if (type == wire::type::Logout) {
        remove(sender);
        sender.send({{"type", wire::type::Logout}});
    } else if (type == wire::type::JoinRoom) {
        lobby_.joinRoom(sender, message["roomId"].asInt());
    } else if (type == wire::type::UserVariables) {
        setUserVariables(sender, message["variables"].asObject());
    } else {
        receiveInRoom(sender, message);
    }
}

void Zone::remove(Session& session) {
    // The lobby has to be left while the session still has its name, which `logOut` clears. A
    // second call, as when a replaced connection ends later, finds no name and skips the lobby.
    if (session.isPlayer()) {
        lobby_.exit(session);
    }
    session.logOut();
}

void Zone::forgetOld() {
    registrations_.forgetOld();
    lobby_.forgetOld();
}

void Zone::logIn(Session& sender, const wire::Object& message) {
    const std::string& name = message["name"].asText();
    // This holds for anonymous clients too: they must log out before they can log in under a name.
    if (sender.isLoggedIn()) {
        return refuseLogin(sender, LoginError::AlreadyIn, "Already logged in");
    }
    if (message["zone"].asText() != options_.zone) {
        return refuseLogin(sender, LoginError::WrongZone, "No such zone");
    }
    try {
        // An empty name asks for an anonymous login, which needs neither a password nor a record.
        if (!name.empty() && (message["password"].asText() != options_.loginPassword ||
                              !records_.findPlayer(name))) {
            return refuseLogin(sender, LoginError::WrongCredentials, "Wrong name or password");
        }
    } catch (const DatabaseError& error) {
        options_.log(error.what());
        return refuseLogin(sender, LoginError::Unavailable, "The records are not available");
    }

    // The earlier session is removed at once rather than when its connection ends, so the name has
    // left the lobby before the new session enters.
    if (Session* earlier = lobby_.findPlayer(name)) {
        earlier->drop("replaced by a new login");
        remove(*earlier);
    }
    sender.logIn(name);
    if (sender.isPlayer()) {
        options_.log(fmt::format("connection {} is {}", sender.getId(), name));
        lobby_.enter(sender);
    }
    sender.send({{"type", wire::type::Login},
                 {"user", sender.describe(0)},
                 {"rooms", sender.isPlayer() ? lobby_.describeRooms() : wire::Array()}});
}

void Zone::refuseLogin(Session& sender, LoginError error, const std::string& reason) {
    // The name stays out of the log: it is a stranger's text, and may be a misplaced password.
    options_.log(fmt::format("connection {} was refused a login: {}", sender.getId(), reason));
    sender.send(
        {{"type", wire::type::LoginError}, {"code", static_cast<int>(error)}, {"reason", reason}});
    // Every kind of refusal counts, even when the database failed. With a limit of 3, the third
    // refusal is sent and then ends the connection.
    if (sender.countFailedLogin() >= options_.limits.failedLogins) {
        sender.drop("too many failed logins");
    }
}

void Zone::runCommand(Session& sender, const std::string& command, const wire::Object& params) {
    if (command == CreateRoomCommand) {
        // The identity is empty for an anonymous client or when no record can be read, and the
        // lobby is handed it either way.
        lobby_.createRoom(sender, params, findIdentity(sender));
    } else if (!runProfileCommand(options_, records_, registrations_, sender, command, params)) {
        if (Room* room = lobby_.getRoomOf(sender)) {
            room->relay(sender, command, params);
        }
    }
}

void Zone::setUserVariables(Session& sender, const wire::Object& variables) {
    if (!sender.isPlayer()) {
        return;
    }
    // Carries only the variables that the session accepted. The sender is among the receivers, so
    // it learns which of them were taken.
    const wire::Object message{{"type", wire::type::UserVariables},
                               {"userId", sender.getId()},
                               {"variables", sender.setVariables(variables)}};
    if (const Room* room = lobby_.getRoomOf(sender)) {
        room->sendToAll(message);
    } else {
        sender.send(message);
    }
}

void Zone::receiveInRoom(Session& sender, const wire::Object& message) {
    const Room* room = lobby_.getRoomOf(sender);
    // A message must name the room the sender is in now, so one meant for a room it has left is
    // dropped.
    if (!room || room->getId() != message["roomId"].asInt()) {
        return;
    }
    const std::string& type = message["type"].asText();
    if (type == wire::type::LeaveRoom) {
        lobby_.leaveRoom(sender);
    } else if (type == wire::type::RoomPassword) {
        // Nobody ever joins with a password, so the server keeps only whether there is one.
        lobby_.hideRoom(sender, !message["password"].asText().empty());
    } else if (type == wire::type::RoomVariables) {
        if (const auto identity = findIdentity(sender)) {
            lobby_.setRoomVariables(sender, message["variables"].asObject(), *identity);
        }
    }
}

std::optional<Identity> Zone::findIdentity(const Session& player) {
    if (!player.isPlayer()) {
        return std::nullopt;
    }
    try {
        if (const auto record = records_.findPlayer(player.getName())) {
            return Identity{.nickname = record->nickname,
                            .character = std::string(getPlayableCharacter(record->character)),
                            .medal = record->medal};
        }
    } catch (const DatabaseError& error) {
        // A failed lookup is logged and then treated like a missing record, so room variables sent
        // meanwhile are dropped.
        options_.log(error.what());
    }
    return std::nullopt;
}

} // namespace server
