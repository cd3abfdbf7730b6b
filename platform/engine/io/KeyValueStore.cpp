#include "engine/io/KeyValueStore.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

std::string storePath() {
    return files().getWritablePath() + "key_values.plist";
}

} // namespace

KeyValueStore::~KeyValueStore() {
    scheduler().unscheduleAll(this);
}

ValueMap& KeyValueStore::getValues() {
    if (!values_) {
        const std::string path = storePath();
        values_ = files().exists(path) ? readPropertyList(path).value_or(ValueMap()) : ValueMap();
    }
    return *values_;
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
    if (!scheduler().isScheduled(this, "flush")) {
        scheduler().scheduleOnce(this, "flush", 0, [this](float) { flush(); });
    }
}

void KeyValueStore::flush() {
    if (changed_) {
        changed_ = !writePropertyList(storePath(), *values_);
    }
}

KeyValueStore& keyValueStore() {
    return immortal<KeyValueStore>();
}

} // namespace engine
