/*
 * Keeps a local picture of the session in step with the server and turns its messages into events.
 * `apply` picks a handler by the message's type; the handler changes the members and returns the
 * event to raise, or nothing. A login rebuilds everything, and until one has come `self_` is null
 * and the session handlers are not reached. Rooms are kept whether joined or not, but other users
 * only while they share the joined room, so leaving it empties `roommates_`.
 */
#include "client-kit/ZoneState.h"

#include "client-kit/SFSObject.h"
#include "wire/Protocol.h"

#include <boost/make_shared.hpp>

#include <cstdint>
#include <string_view>

namespace Sfs2X {

namespace {

using Core::SFSEvent;
using News = ZoneState::News;

News readError(const Core::EventType& type, const wire::Object& message) {
    // The code is narrowed to 16 bits, so only values from -32768 to 32767 arrive unchanged.
    return {type, SFSEvent()
                      .With("errorCode", static_cast<std::int16_t>(message["code"].asInt()))
                      .With("errorMessage", message["reason"].asText())};
}

News readExtensionResponse(const wire::Object& message) {
    return {SFSEvent::EXTENSION_RESPONSE,
            SFSEvent()
                .With("cmd", message["cmd"].asText())
                .With("params", Entities::Data::SFSObject(message["params"].asObject()))};
}

} // namespace

std::optional<News> ZoneState::apply(const wire::Object& message) {
    using Handler = std::optional<News> (ZoneState::*)(const wire::Object&);
    // A type listed here is handled only while logged in. A handler that must work without a
    // session belongs among the tests below instead.
    static constexpr std::pair<std::string_view, Handler> SessionHandlers[] = {
        {wire::type::Logout, &ZoneState::onLogout},
        {wire::type::RoomAdd, &ZoneState::onRoomAdd},
        {wire::type::RoomState, &ZoneState::onRoomState},
        {wire::type::RoomRemove, &ZoneState::onRoomRemove},
        {wire::type::JoinRoom, &ZoneState::onRoomJoin},
        {wire::type::RoomVariables, &ZoneState::onRoomVariables},
        {wire::type::UserEnter, &ZoneState::onUserEnter},
        {wire::type::UserExit, &ZoneState::onUserExit},
        {wire::type::UserVariables, &ZoneState::onUserVariables},
    };

    const std::string& type = message["type"].asText();
    // The types tested one by one need no session: a login creates it, and the others only
    // repackage the message.
    if (type == wire::type::Extension) {
        return readExtensionResponse(message);
    }
    if (type == wire::type::Login) {
        return onLogin(message);
    }
    if (type == wire::type::LoginError) {
        return readError(SFSEvent::LOGIN_ERROR, message);
    }
    if (type == wire::type::RoomCreationError) {
        return readError(SFSEvent::ROOM_CREATION_ERROR, message);
    }
    if (type == wire::type::RoomJoinError) {
        return readError(SFSEvent::ROOM_JOIN_ERROR, message);
    }
    for (const auto& [handledType, handler] : SessionHandlers) {
        // Handlers reach `findUser` and `leaveRoom`, which dereference `self_` without a check.
        // This test keeps them from running before a login or after a logout.
        if (self_ && type == handledType) {
            return (this->*handler)(message);
        }
    }
    return std::nullopt;
}

// Resets first, so a second login keeps no rooms or users of the one before. The rooms listed in
// the message raise no events of their own; they are in place when the login event is returned.
std::optional<News> ZoneState::onLogin(const wire::Object& message) {
    *this = {};
    self_ = boost::make_shared<Entities::User>(message["user"].asObject(), true);
    for (const wire::Value& room : message["rooms"].asArray()) {
        addRoom(room.asObject());
    }
    return News{SFSEvent::LOGIN, SFSEvent().With("user", self_)};
}

// Dropping `self_` also makes `apply` ignore session messages until the next login.
std::optional<News> ZoneState::onLogout(const wire::Object&) {
    *this = {};
    return News{SFSEvent::LOGOUT, {}};
}

std::optional<News> ZoneState::onRoomAdd(const wire::Object& message) {
    return News{SFSEvent::ROOM_ADD, SFSEvent().With("room", addRoom(message["room"].asObject()))};
}

std::optional<News> ZoneState::onRoomState(const wire::Object& message) {
    updateRoom(message);
    return std::nullopt;
}

std::optional<News> ZoneState::onRoomRemove(const wire::Object& message) {
    // Extracting takes the room out of the map but keeps it alive in `entry`, for the comparison
    // and the event below. An unknown id gives an empty entry.
    const auto entry = rooms_.extract(message["roomId"].asInt());
    if (!entry) {
        return std::nullopt;
    }
    // Losing the joined room this way raises only the removal event, with none for the users who
    // were in it.
    if (entry.mapped() == joinedRoom_) {
        leaveRoom();
    }
    return News{SFSEvent::ROOM_REMOVE, SFSEvent().With("room", entry.mapped())};
}

std::optional<News> ZoneState::onRoomJoin(const wire::Object& message) {
    // An unknown room ends the join here, before the current room is left.
    const RoomPtr room = updateRoom(message);
    if (!room) {
        return std::nullopt;
    }
    // Must come before the lines below: it clears the roommates and the seat that they fill in. It
    // also gives a repeated join of the same room a fresh list.
    leaveRoom();
    joinedRoom_ = room;
    room->ApplyVariables(message["variables"].asObject());
    self_->PlayerId(message["seat"].asInt());
    for (const wire::Value& user : message["others"].asArray()) {
        addUser(user.asObject());
    }
    return News{SFSEvent::ROOM_JOIN, SFSEvent().With("room", room)};
}

std::optional<News> ZoneState::onRoomVariables(const wire::Object& message) {
    // Variables are followed for the joined room only; those of other rooms are dropped.
    if (!joinedRoom_ || joinedRoom_->Id() != message["roomId"].asInt()) {
        return std::nullopt;
    }
    const auto names = joinedRoom_->ApplyVariables(message["variables"].asObject());
    return News{SFSEvent::ROOM_VARIABLES_UPDATE,
                SFSEvent().With("room", joinedRoom_).With("changedVars", names)};
}

std::optional<News> ZoneState::onUserEnter(const wire::Object& message) {
    // With no joined room the message is ignored whole. For another known room its state is still
    // applied, but the user is not stored and no event is raised.
    if (!joinedRoom_ || updateRoom(message) != joinedRoom_) {
        return std::nullopt;
    }
    const UserPtr user = addUser(message["user"].asObject());
    return News{SFSEvent::USER_ENTER_ROOM, SFSEvent().With("user", user).With("room", joinedRoom_)};
}

std::optional<News> ZoneState::onUserExit(const wire::Object& message) {
    // The state is applied even if the exit is then ignored. The user is looked up before being
    // erased, so the event can still carry it.
    const RoomPtr room = updateRoom(message);
    const UserPtr user = findUser(message["userId"].asInt());
    // The test for a null room matters when no room is joined: an unknown room would otherwise
    // equal the null `joinedRoom_`.
    if (!room || room != joinedRoom_ || !user) {
        return std::nullopt;
    }
    // When the own user leaves, everyone else is forgotten too. `room` still holds the room for
    // the event after `joinedRoom_` is reset.
    if (user == self_) {
        leaveRoom();
    } else {
        roommates_.erase(user->Id());
    }
    return News{SFSEvent::USER_EXIT_ROOM, SFSEvent().With("user", user).With("room", room)};
}

std::optional<News> ZoneState::onUserVariables(const wire::Object& message) {
    const UserPtr user = findUser(message["userId"].asInt());
    if (!user) {
        return std::nullopt;
    }
    const auto names = user->ApplyVariables(message["variables"].asObject());
    return News{SFSEvent::USER_VARIABLES_UPDATE,
                SFSEvent().With("user", user).With("changedVars", names)};
}

ZoneState::RoomPtr ZoneState::addRoom(const wire::Object& description) {
    const auto room = boost::make_shared<Entities::Room>(description);
    // For an id already present the earlier room is kept and returned, and the new one is dropped,
    // so pointers handed out before still lead to the room that gets the updates.
    return rooms_.try_emplace(room->Id(), room).first->second;
}

ZoneState::UserPtr ZoneState::addUser(const wire::Object& description) {
    const auto user = boost::make_shared<Entities::User>(description, false);
    // Unlike a room, a user with a known id is replaced. Whoever holds the old pointer no longer
    // sees later changes.
    return roommates_[user->Id()] = user;
}

ZoneState::RoomPtr ZoneState::updateRoom(const wire::Object& message) {
    const auto entry = rooms_.find(message["roomId"].asInt());
    if (entry == rooms_.end()) {
        return nullptr;
    }
    entry->second->ApplyState(message);
    return entry->second;
}

ZoneState::UserPtr ZoneState::findUser(int id) const {
    // Needs a login, which `apply` checks. The own user is compared first because it is kept apart
    // from the roommates.
    if (id == self_->Id()) {
        return self_;
    }
    const auto entry = roommates_.find(id);
    return entry == roommates_.end() ? nullptr : entry->second;
}

// Also works when no room is joined, as on the first join.
void ZoneState::leaveRoom() {
    joinedRoom_.reset();
    roommates_.clear();
    self_->PlayerId(0);
}

} // namespace Sfs2X
