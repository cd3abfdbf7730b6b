/*
 * Holds the match code that is more than a one-line setter: the check of a winner's id, and both
 * directions of the object list, which build writes and the parser reads back in the same order
 * under the same keys.
 */
#include "smartfox/requests/SFMatchRequests.h"

#include <stdexcept>

namespace sf {

using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

int EndRoundRequest::getVictory(int playerId) {
    if (playerId != 1 && playerId != 2) {
        throw std::out_of_range("no player " + std::to_string(playerId));
    }
    // The id doubles as the result code, so 0, which means a draw, has to be refused above.
    return playerId;
}

UpdateObjectRequest& UpdateObjectRequest::addObject(const ObjectInfo& object) {
    objects_.push_back(object);
    return *this;
}

Params UpdateObjectRequest::build() const {
    SFSArray objects;
    for (const ObjectInfo& object : objects_) {
        SFSObject element;
        element.PutInt("i", object.id_);
        element.PutInt("a", object.action_);
        element.PutFloat("x", object.x_);
        element.PutFloat("y", object.y_);
        objects.AddSFSObject(element);
    }
    // The base has no fields for this request and supplies just the fresh object.
    Params params = Request::build();
    params->PutSFSArray("objects", objects);
    return params;
}

UpdateObjectRequest::Parser::Parser(const Params& params) {
    const auto objects = Utils::requireArray(params, "objects");
    objects_.reserve(objects->Size());
    for (std::size_t index = 0; index < objects->Size(); ++index) {
        objects_.emplace_back(objects->GetSFSObject(index));
    }
}

} // namespace sf
