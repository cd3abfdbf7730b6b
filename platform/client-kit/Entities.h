#pragma once

#include "client-kit/Variables.h"
#include "wire/Value.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace Sfs2X::Entities {

/// A logged-in user: this client, or another one in its room.
class User {
public:
    /// `description` is a user as the server sends it.
    User(const wire::Object& description, bool self);

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    /// Whether the user is this client.
    bool IsSelf() const { return self_; }
    /// The user's seat in its room, counted from 1; 0 outside a room.
    int PlayerId() const { return playerId_; }
    void PlayerId(int playerId) { playerId_ = playerId; }

    boost::shared_ptr<Variables::UserVariable> GetVariable(const std::string& name) const;
    /// Takes over variables that the server sent and returns their names.
    std::vector<std::string> ApplyVariables(const wire::Object& variables);

private:
    int id_;
    std::string name_;
    bool self_;
    int playerId_;
    std::map<std::string, wire::Value> variables_;
};

/// A room as this client knows it. The kit keeps it up to date until the server removes it.
class Room {
public:
    /// `description` is a room as the server sends it.
    explicit Room(const wire::Object& description);

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    const std::string& Group() const { return group_; }
    bool IsGame() const { return game_; }
    int UserCount() const { return userCount_; }
    /// Whether the room turns newcomers away.
    bool IsPasswordProtected() const { return locked_; }

    /// The variable of that name, or null.
    boost::shared_ptr<Variables::RoomVariable> GetVariable(const std::string& name) const;

    /// Takes over the user count and the lock from a description of the room.
    void ApplyState(const wire::Object& description);
    /// Takes over variables that the server sent and returns their names.
    std::vector<std::string> ApplyVariables(const wire::Object& variables);

private:
    int id_;
    std::string name_;
    std::string group_;
    bool game_;
    int userCount_ = 0;
    bool locked_ = false;
    std::map<std::string, wire::Value> variables_;
};

using RoomList = boost::shared_ptr<std::vector<boost::shared_ptr<Room>>>;

} // namespace Sfs2X::Entities
