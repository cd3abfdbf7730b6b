#pragma once

#include "wire/Value.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Sfs2X::Entities::Data {

class SFSArray;

/// The typed parameters of a command or a reply. Nested objects and arrays are put and read by
/// value. A missing number or bool reads as zero; a missing text, array or object gives nothing.
class SFSObject {
public:
    SFSObject() = default;
    explicit SFSObject(wire::Object values) : values_(std::move(values)) {}

    bool ContainsKey(std::string_view key) const { return values_.contains(key); }

    /// Ints and bools read as each other.
    bool GetBool(std::string_view key) const { return values_[key].asBool(); }
    int GetInt(std::string_view key) const { return values_[key].asInt(); }
    float GetFloat(std::string_view key) const { return values_[key].asFloat(); }
    std::optional<std::string> GetUtfString(std::string_view key) const;
    boost::shared_ptr<SFSArray> GetSFSArray(std::string_view key) const;
    boost::shared_ptr<SFSObject> GetSFSObject(std::string_view key) const;

    void PutBool(std::string_view key, bool value) { values_.set(key, value); }
    void PutInt(std::string_view key, int value) { values_.set(key, value); }
    void PutFloat(std::string_view key, float value) { values_.set(key, value); }
    void PutUtfString(std::string_view key, const std::string& value) { values_.set(key, value); }
    void PutSFSArray(std::string_view key, const SFSArray& value);

    const wire::Object& Values() const { return values_; }

private:
    wire::Object values_;
};

/// The name under which parameters are handed around; there is only the one implementation.
using ISFSObject = SFSObject;

/// A list of parameter objects.
class SFSArray {
public:
    SFSArray() = default;
    explicit SFSArray(wire::Array values) : values_(std::move(values)) {}

    std::size_t Size() const { return values_.size(); }
    /// Never null: an element that is missing or no object reads as an object without keys.
    boost::shared_ptr<SFSObject> GetSFSObject(std::size_t index) const;
    void AddSFSObject(const SFSObject& element) { values_.emplace_back(element.Values()); }

    const wire::Array& Values() const { return values_; }

private:
    wire::Array values_;
};

} // namespace Sfs2X::Entities::Data
