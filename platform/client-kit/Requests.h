#pragma once

#include "client-kit/Entities.h"
#include "client-kit/SFSObject.h"
#include "client-kit/Variables.h"
#include "wire/Value.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace Sfs2X::Requests {

/// Something to ask of the server; hand it to `SmartFox::Send`.
class IRequest {
public:
    const wire::Object& Message() const { return message_; }
    /// False for a request that needs a room and was given none.
    bool IsValid() const { return valid_; }

protected:
    IRequest(const char* type, wire::Object message);
    IRequest(const char* type, const boost::shared_ptr<Entities::Room>& room,
             wire::Object message = {});

private:
    wire::Object message_;
    bool valid_ = true;
};

/// Answered by a login or a login-error event.
class LoginRequest : public IRequest {
public:
    LoginRequest(const std::string& name, const std::string& password, const std::string& zone);
};

/// Answered by a logout event.
class LogoutRequest : public IRequest {
public:
    LogoutRequest();
};

/// A command for the game's own part of the server.
class ExtensionRequest : public IRequest {
public:
    ExtensionRequest(const std::string& command,
                     const boost::shared_ptr<Entities::Data::ISFSObject>& params);
};

/// Answered by a room-join or a room-join-error event. Joining a room leaves the last one.
class JoinRoomRequest : public IRequest {
public:
    explicit JoinRoomRequest(const boost::shared_ptr<Entities::Room>& room);
};

/// Answered by a user-exit event for this client.
class LeaveRoomRequest : public IRequest {
public:
    explicit LeaveRoomRequest(const boost::shared_ptr<Entities::Room>& room);
};

/// Locks the joined room with a password.
class ChangeRoomPasswordStateRequest : public IRequest {
public:
    ChangeRoomPasswordStateRequest(const boost::shared_ptr<Entities::Room>& room,
                                   const std::string& password);
};

/// Everyone in the room hears of the variables that the server accepts.
class SetRoomVariablesRequest : public IRequest {
public:
    SetRoomVariablesRequest(const Entities::Variables::RoomVariableList& variables,
                            const boost::shared_ptr<Entities::Room>& room);
};

/// This client, and whoever shares its room, hears of the variables that the server accepts.
class SetUserVariablesRequest : public IRequest {
public:
    explicit SetUserVariablesRequest(const Entities::Variables::UserVariableList& variables);
};

} // namespace Sfs2X::Requests
