#pragma once

#include "client-kit/Entities.h"
#include "client-kit/SFSObject.h"

#include <boost/shared_ptr.hpp>

namespace sf {

/// Short names for the client kit's handles that the whole game passes around.
using Params = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using RoomPtr = boost::shared_ptr<Sfs2X::Entities::Room>;
using UserPtr = boost::shared_ptr<Sfs2X::Entities::User>;
using RoomVariableList = Sfs2X::Entities::Variables::RoomVariableList;

} // namespace sf
