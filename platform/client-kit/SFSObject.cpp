/*
 * Reads and writes the nested and optional values of command parameters, on top of the wire types.
 * A getter looks for the exact wire type under the key and wraps a copy of it, so changing the
 * result leaves the parent as it was.
 */
#include "client-kit/SFSObject.h"

#include <boost/make_shared.hpp>

namespace Sfs2X::Entities::Data {

std::optional<std::string> SFSObject::GetUtfString(std::string_view key) const {
    const auto* text = values_[key].getIf<std::string>();
    return text ? std::optional(*text) : std::nullopt;
}

boost::shared_ptr<SFSArray> SFSObject::GetSFSArray(std::string_view key) const {
    const auto* array = values_[key].getIf<wire::Array>();
    return array ? boost::make_shared<SFSArray>(*array) : nullptr;
}

boost::shared_ptr<SFSObject> SFSObject::GetSFSObject(std::string_view key) const {
    const auto* object = values_[key].getIf<wire::Object>();
    return object ? boost::make_shared<SFSObject>(*object) : nullptr;
}

// A snapshot: elements added to `value` afterwards do not show up under the key.
void SFSObject::PutSFSArray(std::string_view key, const SFSArray& value) {
    values_.set(key, value.Values());
}

// The index is checked first, so with two elements index 2 gives an empty object instead of
// reading past the end.
boost::shared_ptr<SFSObject> SFSArray::GetSFSObject(std::size_t index) const {
    return index < values_.size() ? boost::make_shared<SFSObject>(values_[index].asObject())
                                  : boost::make_shared<SFSObject>();
}

} // namespace Sfs2X::Entities::Data
