/*
 * Keeps a map of values in memory and mirrors it to a property list on disk. Getters and `set` go
 * through `getValues`, which loads the file on the first call. `set` then marks the map as changed
 * and schedules a flush, and a flush that fails schedules another.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr const char* StoreName = "key_values.plist";
constexpr const char* FlushKey = "flush";
constexpr float RetrySeconds = 1;

} // namespace

KeyValueStore::~KeyValueStore() {
    // The scheduled flush captures `this`, so it must not outlive the store.
    scheduler().unscheduleAll(this);
}

ValueMap& KeyValueStore::getValues() {
    if (!file_) {
        // `file_` is filled before the parser runs, because the parser asks it for the path.
        // Returning false for corrupt text makes the next write keep the old file aside, while the
        // store goes on with an empty map.
        file_.emplace(StoreName).read([this](const std::string& text) {
            const auto stored = parsePropertyList(text, file_->getPath());
            values_ = stored.value_or(ValueMap());
            return stored.has_value();
        });
    }
    return values_;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) {
    const Value& value = valueAt(getValues(), key);
    return value.isNull() ? fallback : value.asBool();
}

int KeyValueStore::getInt(std::string_view key, int fallback) {
    const Value& value = valueAt(getValues(), key);
    return value.isNull() ? fallback : value.asInt();
}

void KeyValueStore::set(const std::string& key, Value value) {
    getValues()[key] = std::move(value);
    changed_ = true;
    scheduleFlush(0);
}

void KeyValueStore::flush() {
    // `changed_` is set only after `getValues` has filled `file_`, so the pointer is valid here.
    // After a failure it stays set, and the retry writes the whole map again.
    if (changed_ && !file_->write(formatPropertyList(values_))) {
        scheduleFlush(RetrySeconds);
    } else {
        changed_ = false;
    }
}

void KeyValueStore::scheduleFlush(float delay) {
    scheduler().scheduleOnce(this, FlushKey, delay, [this](float) { flush(); });
}

KeyValueStore& keyValueStore() {
    return immortal<KeyValueStore>();
}

} // namespace engine
