#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wire {

class Value;
struct Member;

using Array = std::vector<Value>;

/// Values by key, in the order in which they were put. Messages have few keys, so a flat list
/// is the fastest map for them.
class Object {
public:
    Object();
    Object(std::initializer_list<Member> members);

    /// Adds the value, or replaces the one that the key has.
    void set(std::string_view key, Value value);
    /// Adds the value without looking for the key, which keeps decoding linear in a frame's size.
    Value& append(std::string key, Value value);

    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    /// A missing key gives the empty value, which reads as zero, false or nothing.
    const Value& operator[](std::string_view key) const;

    const std::vector<Member>& getMembers() const { return members_; }

    bool operator==(const Object& other) const;

private:
    std::vector<Member> members_;
};

/// One typed value of a message. Reading it as a type that it does not have is never an error,
/// because the peer chooses the types: it gives zero, false or an empty text, list or object.
class Value {
public:
    Value() = default;
    Value(bool value) : data_(value) {}
    Value(std::int32_t value) : data_(value) {}
    Value(float value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(Array value) : data_(std::move(value)) {}
    Value(Object value) : data_(std::move(value)) {}

    /// The value if it has exactly that type, or null.
    template <typename T>
    const T* getIf() const {
        return std::get_if<T>(&data_);
    }
    template <typename T>
    T* getIf() {
        return std::get_if<T>(&data_);
    }

    /// Ints and bools read as each other, and an int also reads as a float.
    bool asBool() const { return asInt() != 0; }
    std::int32_t asInt() const;
    float asFloat() const;
    const std::string& asText() const;
    const Array& asArray() const;
    const Object& asObject() const;

    template <typename Visitor>
    decltype(auto) visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), data_);
    }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int32_t, float, std::string, Array, Object> data_;
};

/// One key of an object, with its value.
struct Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace wire
