#pragma once

#include "smartfox/SFListener.h"
#include "smartfox/SFTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sf {

/// Whether `Bridge::connect` succeeded.
class ConnectionListener : public Listener<bool> {
public:
    explicit ConnectionListener(const Callback& callback)
        : Listener(SFSEvent::CONNECTION, {"success"}, callback) {}
};

/// Why an open connection ended. `Bridge::disconnect` does not call it.
class ConnectionLostListener : public Listener<const std::string&> {
public:
    explicit ConnectionLostListener(const Callback& callback)
        : Listener(SFSEvent::CONNECTION_LOST, {"reason"}, callback) {}
};

/// Every reply and every message that the server passes on, whatever its command.
class ExtensionResponseListener : public Listener<const std::string&, const Params&> {
public:
    explicit ExtensionResponseListener(const Callback& callback)
        : Listener(SFSEvent::EXTENSION_RESPONSE, {"cmd", "params"}, callback) {}
};

/// The code and the text of a refused login.
class LoginErrorListener : public Listener<Widened<std::int16_t, int>, const std::string&> {
public:
    explicit LoginErrorListener(const Callback& callback)
        : Listener(SFSEvent::LOGIN_ERROR, {"errorCode", "errorMessage"}, callback) {}
};

/// The own user, once logged in.
class LoginListener : public Listener<const UserPtr&> {
public:
    explicit LoginListener(const Callback& callback)
        : Listener(SFSEvent::LOGIN, {"user"}, callback) {}
};

/// The server has confirmed `Bridge::logOut`.
class LogoutListener : public Listener<> {
public:
    explicit LogoutListener(const Callback& callback) : Listener(SFSEvent::LOGOUT, {}, callback) {}
};

/// The average round trip, in milliseconds.
class PingPongListener : public Listener<int> {
public:
    explicit PingPongListener(const Callback& callback)
        : Listener(SFSEvent::PING_PONG, {"lagValue"}, callback) {}
};

/// A room that anyone has just made.
class RoomAddListener : public Listener<const RoomPtr&> {
public:
    explicit RoomAddListener(const Callback& callback)
        : Listener(SFSEvent::ROOM_ADD, {"room"}, callback) {}
};

/// Why a room was not made.
class RoomCreationErrorListener : public Listener<const std::string&> {
public:
    explicit RoomCreationErrorListener(const Callback& callback)
        : Listener(SFSEvent::ROOM_CREATION_ERROR, {"errorMessage"}, callback) {}
};

/// Why a room was not joined.
class RoomJoinErrorListener : public Listener<const std::string&> {
public:
    explicit RoomJoinErrorListener(const Callback& callback)
        : Listener(SFSEvent::ROOM_JOIN_ERROR, {"errorMessage"}, callback) {}
};

/// The room that this client has joined.
class RoomJoinListener : public Listener<const RoomPtr&> {
public:
    explicit RoomJoinListener(const Callback& callback)
        : Listener(SFSEvent::ROOM_JOIN, {"room"}, callback) {}
};

/// A room that no longer exists.
class RoomRemoveListener : public Listener<const RoomPtr&> {
public:
    explicit RoomRemoveListener(const Callback& callback)
        : Listener(SFSEvent::ROOM_REMOVE, {"room"}, callback) {}
};

/// The joined room, and the names of its variables that have changed.
class SetRoomVariablesListener : public Listener<const RoomPtr&, const std::vector<std::string>&> {
public:
    explicit SetRoomVariablesListener(const Callback& callback)
        : Listener(SFSEvent::ROOM_VARIABLES_UPDATE, {"room", "changedVars"}, callback) {}
};

/// A user, and the names of its variables that have changed.
class SetUserVariablesListener : public Listener<const UserPtr&, const std::vector<std::string>&> {
public:
    explicit SetUserVariablesListener(const Callback& callback)
        : Listener(SFSEvent::USER_VARIABLES_UPDATE, {"user", "changedVars"}, callback) {}
};

/// Another user has come into the joined room.
class UserEnterRoomListener : public Listener<const UserPtr&, const RoomPtr&> {
public:
    explicit UserEnterRoomListener(const Callback& callback)
        : Listener(SFSEvent::USER_ENTER_ROOM, {"user", "room"}, callback) {}
};

/// A user, who may be this client, has left the joined room.
class UserExitRoomListener : public Listener<const UserPtr&, const RoomPtr&> {
public:
    explicit UserExitRoomListener(const Callback& callback)
        : Listener(SFSEvent::USER_EXIT_ROOM, {"user", "room"}, callback) {}
};

} // namespace sf
