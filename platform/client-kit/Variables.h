#pragma once

#include "wire/Value.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Sfs2X::Entities::Variables {

/// A named value that the server keeps for a user.
class UserVariable {
public:
    UserVariable(std::string name, wire::Value value)
        : name_(std::move(name)), value_(std::move(value)) {}

    const std::string& Name() const { return name_; }
    const wire::Value& Value() const { return value_; }

private:
    std::string name_;
    wire::Value value_;
};

/// A named value that the server keeps for a room.
class RoomVariable : public UserVariable {
public:
    using UserVariable::UserVariable;

    /// Only its writer may change a private variable.
    bool IsPrivate() const { return private_; }
    void IsPrivate(bool value) { private_ = value; }

    /// A persistent variable stays when its writer leaves the room.
    bool IsPersistent() const { return persistent_; }
    void IsPersistent(bool value) { persistent_ = value; }

private:
    bool private_ = false;
    bool persistent_ = false;
};

/// The name under which a client makes a room variable of its own.
using SFSRoomVariable = RoomVariable;

using RoomVariableList = boost::shared_ptr<std::vector<boost::shared_ptr<RoomVariable>>>;
using UserVariableList = boost::shared_ptr<std::vector<boost::shared_ptr<UserVariable>>>;

} // namespace Sfs2X::Entities::Variables
