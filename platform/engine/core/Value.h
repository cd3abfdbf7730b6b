#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A loosely typed value from a file: a property list entry, a map object's attribute, a layout's
/// custom property. Scalars convert into each other; what can't be converted reads as zero or
/// empty.
class Value {
public:
    enum class Type { Null, Bool, Int, Real, String, List, Map };

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(ValueList list);
    Value(ValueMap map);

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::Null; }

    bool asBool() const;
    /// Cuts a fraction off, and stops at the ends of the range of int.
    int asInt() const;
    float asFloat() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

private:
    /// Always finite.
    double asNumber() const;

    // Lists and maps never change once they are values, so copies share them.
    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<const ValueList>,
                 std::shared_ptr<const ValueMap>>
        data_;
};

/// The value under a key, or the null value.
const Value& valueAt(const ValueMap& map, std::string_view key);

} // namespace engine
