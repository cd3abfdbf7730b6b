#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace engine {

/// A few values that outlast the program, in a file below the writable path. The file is read on
/// first use, and changes reach it together on the next step.
class KeyValueStore {
public:
    ~KeyValueStore();

    bool getBool(std::string_view key, bool fallback);
    int getInt(std::string_view key, int fallback);
    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }

    /// Writes the changes now.
    void flush();

private:
    ValueMap& getValues();
    void set(const std::string& key, Value value);

    std::optional<ValueMap> values_;
    bool changed_ = false;
};

KeyValueStore& keyValueStore();

} // namespace engine
