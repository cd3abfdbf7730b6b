#include "client-kit/Requests.h"

#include "wire/Protocol.h"

#include <utility>

namespace Sfs2X::Requests {

namespace {

template <typename List>
wire::Object valuesOf(const List& variables) {
    wire::Object values;
    if (variables) {
        for (const auto& variable : *variables) {
            values.set(variable->Name(), variable->Value());
        }
    }
    return values;
}

} // namespace

IRequest::IRequest(const char* type, wire::Object message) : message_(std::move(message)) {
    message_.set("type", type);
}

IRequest::IRequest(const char* type, const boost::shared_ptr<Entities::Room>& room,
                   wire::Object message)
    : IRequest(type, std::move(message)) {
    valid_ = room != nullptr;
    if (room) {
        message_.set("roomId", room->Id());
    }
}

LoginRequest::LoginRequest(const std::string& name, const std::string& password,
                           const std::string& zone)
    : IRequest(wire::type::Login, {{"name", name}, {"password", password}, {"zone", zone}}) {}

LogoutRequest::LogoutRequest() : IRequest(wire::type::Logout, wire::Object()) {}

ExtensionRequest::ExtensionRequest(const std::string& command,
                                   const boost::shared_ptr<Entities::Data::ISFSObject>& params)
    : IRequest(wire::type::Extension,
               {{"cmd", command}, {"params", params ? params->Values() : wire::Object()}}) {}

JoinRoomRequest::JoinRoomRequest(const boost::shared_ptr<Entities::Room>& room)
    : IRequest(wire::type::JoinRoom, room) {}

LeaveRoomRequest::LeaveRoomRequest(const boost::shared_ptr<Entities::Room>& room)
    : IRequest(wire::type::LeaveRoom, room) {}

ChangeRoomPasswordStateRequest::ChangeRoomPasswordStateRequest(
    const boost::shared_ptr<Entities::Room>& room, const std::string& password)
    : IRequest(wire::type::RoomPassword, room, {{"password", password}}) {}

SetRoomVariablesRequest::SetRoomVariablesRequest(
    const Entities::Variables::RoomVariableList& variables,
    const boost::shared_ptr<Entities::Room>& room)
    : IRequest(wire::type::RoomVariables, room, {{"variables", valuesOf(variables)}}) {}

SetUserVariablesRequest::SetUserVariablesRequest(
    const Entities::Variables::UserVariableList& variables)
    : IRequest(wire::type::UserVariables, wire::Object{{"variables", valuesOf(variables)}}) {}

} // namespace Sfs2X::Requests
