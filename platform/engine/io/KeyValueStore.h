#pragma once

#include "engine/core/Value.h"
#include "engine/io/SaveFile.h"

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

    /// Writes the changes now. When that fails, it is tried again every second.
    void flush();

private:
    ValueMap& getValues();
    void set(const std::string& key, Value value);
    void scheduleFlush(float delay);

    /// Empty until the first use, by when the host has chosen the writable path.
    std::optional<SaveFile> file_;
    ValueMap values_;
    bool changed_ = false;
};

KeyValueStore& keyValueStore();

} // namespace engine
