#pragma once

#include "client-kit/Entities.h"
#include "client-kit/SFSEvent.h"
#include "wire/Value.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <optional>

namespace Sfs2X {

/// What a client knows of the server: its own user, the rooms, and who shares its room.
/// It turns each message of the server into a change of that and an event.
class ZoneState {
public:
    using UserPtr = boost::shared_ptr<Entities::User>;
    using RoomPtr = boost::shared_ptr<Entities::Room>;

    /// An event and its kind.
    struct News {
        Core::EventType type;
        Core::SFSEvent event;
    };

    /// Gives nothing for a message that raises no event, or that makes no sense here and now.
    std::optional<News> apply(const wire::Object& message);

    const UserPtr& getSelf() const { return self_; }
    const RoomPtr& getJoinedRoom() const { return joinedRoom_; }
    /// By id, which is the order in which the rooms were made.
    const std::map<int, RoomPtr>& getRooms() const { return rooms_; }

private:
    std::optional<News> onLogin(const wire::Object& message);
    std::optional<News> onLogout(const wire::Object& message);
    std::optional<News> onRoomAdd(const wire::Object& message);
    std::optional<News> onRoomState(const wire::Object& message);
    std::optional<News> onRoomRemove(const wire::Object& message);
    std::optional<News> onRoomJoin(const wire::Object& message);
    std::optional<News> onRoomVariables(const wire::Object& message);
    std::optional<News> onUserEnter(const wire::Object& message);
    std::optional<News> onUserExit(const wire::Object& message);
    std::optional<News> onUserVariables(const wire::Object& message);

    RoomPtr addRoom(const wire::Object& description);
    UserPtr addUser(const wire::Object& description);
    /// The room that a message is about, with the state that the message gives it; or null.
    RoomPtr updateRoom(const wire::Object& message);
    UserPtr findUser(int id) const;
    void leaveRoom();

    UserPtr self_;
    RoomPtr joinedRoom_;
    std::map<int, RoomPtr> rooms_;
    std::map<int, UserPtr> roommates_;
};

} // namespace Sfs2X
