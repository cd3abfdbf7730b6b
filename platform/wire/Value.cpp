/*
 * Implements the ordered member list and the forgiving reads of typed values. A missing key or a
 * wrong type ends in a shared empty object instead of null, so lookups through nested objects can
 * be chained without checks.
 */
#include "wire/Value.h"

#include <algorithm>

namespace wire {

namespace {

/// Most objects have this many members or fewer, and so allocate only once.
constexpr std::size_t UsualMembers = 4;

template <typename T>
const T& orEmpty(const T* value) {
    // Never destroyed, because network threads may still read while the process exits.
    static const T& empty = *new T();
    return value ? *value : empty;
}

} // namespace

Object::Object() = default;

Object::Object(std::initializer_list<Member> members) : members_(members) {}

void Object::set(std::string_view key, Value value) {
    const auto member = std::ranges::find(members_, key, &Member::key);
    if (member == members_.end()) {
        append(std::string(key), std::move(value));
    } else {
        member->value = std::move(value);
    }
}

Value& Object::append(std::string key, Value value) {
    // This does nothing once there is room for four, and from the fifth member on the vector grows
    // by itself.
    members_.reserve(UsualMembers);
    members_.push_back({std::move(key), std::move(value)});
    // The reference holds only until the next append, which may move the members. If a key was
    // appended twice, find returns the first.
    return members_.back().value;
}

const Value* Object::find(std::string_view key) const {
    const auto member = std::ranges::find(members_, key, &Member::key);
    return member == members_.end() ? nullptr : &member->value;
}

const Value& Object::operator[](std::string_view key) const {
    return orEmpty(find(key));
}

bool Object::operator==(const Object& other) const {
    // Order does not count: a=1, b=2 equals b=2, a=1.
    return std::ranges::is_permutation(members_, other.members_);
}

std::int32_t Value::asInt() const {
    if (const auto* flag = getIf<bool>()) {
        return *flag ? 1 : 0;
    }
    const auto* number = getIf<std::int32_t>();
    // A float is not truncated: 2.5 reads as 0.
    return number ? *number : 0;
}

float Value::asFloat() const {
    const auto* number = getIf<float>();
    return number ? *number : static_cast<float>(asInt());
}

const std::string& Value::asText() const {
    return orEmpty(getIf<std::string>());
}

const Array& Value::asArray() const {
    return orEmpty(getIf<Array>());
}

const Object& Value::asObject() const {
    return orEmpty(getIf<Object>());
}

bool Value::operator==(const Value& other) const {
    // The types must match as well, so the int 1 differs from true, although both read as 1.
    return data_ == other.data_;
}

} // namespace wire
