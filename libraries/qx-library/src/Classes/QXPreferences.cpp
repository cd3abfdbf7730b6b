#include "QXPreferences.h"

#include "engine/app/Lifecycle.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>

namespace qx {
namespace {

constexpr const char* FlushKey = "update__";
constexpr char HashSeparator = '_';
constexpr int FramesBetweenRetries = engine::StepsPerSecond;
/// After every other listener, which may still have something to save.
constexpr int FlushPriority = std::numeric_limits<int>::max();

/// Nothing when the text is not one JSON object.
std::optional<Preferences::Entries> parse(const std::string& text) {
    rapidjson::Document document;
    // The default parser recurses, so a deeply nested file would overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError() || !document.IsObject()) {
        return std::nullopt;
    }
    Preferences::Entries entries;
    for (const auto& member : document.GetObject()) {
        if (member.value.IsString()) {
            entries[member.name.GetString()] = member.value.GetString();
        }
    }
    return entries;
}

std::string serialize(const Preferences::Entries& entries) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : entries) {
        writer.Key(key.c_str());
        writer.String(value.c_str());
    }
    writer.EndObject();
    return buffer.GetString();
}

} // namespace

Preferences::Preferences() {
    engine::scheduler().schedule(this, FlushKey, engine::Scheduler::EveryFrame,
                                 [this](float) { updateData(); });
    for (const char* event : {engine::BackgroundEvent, engine::ExitEvent}) {
        flushListeners_.push_back(listenFor(event, FlushPriority, [this] { flush(); }));
    }
}

Preferences::~Preferences() {
    engine::scheduler().unschedule(this, FlushKey);
}

void Preferences::initializeWithFilename(const std::string& filename) {
    if (file_) {
        return;
    }
    using Text = const std::string&;
    dataHandler_ = std::make_unique<DataHandler>(0);
    dataHandler_
        ->setCallback([this](std::size_t id, Text key, Text value) { onSaving(id, key, value); })
        .setCallback([this](std::size_t id, Text key, std::string& result) {
            return onLoading(id, key, result);
        })
        .setCallback([](std::size_t, Text) { ENGINE_ASSERT(false); });
    file_.emplace(filename);
    saved_ = readFile();
}

void Preferences::save(const std::string& key, const std::string& value, Encryption mode) {
    switch (mode) {
    case Encryption::Value:
        pending_[key] = encrypt(value);
        break;
    case Encryption::KeyValue:
        pending_[key] = encrypt(key, value);
        break;
    default:
        pending_[key] = value;
    }
}

bool Preferences::load(const std::string& key, std::string& result, Encryption mode) const {
    const Entries& entries = pending_.contains(key) ? pending_ : saved_;
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return false;
    }
    result = found->second;
    switch (mode) {
    case Encryption::Value:
        return decrypt(found->second, result);
    case Encryption::KeyValue:
        return decrypt(found->second, key, result);
    default:
        return true;
    }
}

std::string Preferences::encrypt(const std::string& value) const {
    return encrypt({}, value);
}

std::string Preferences::encrypt(const std::string& key, const std::string& value) const {
    return value + HashSeparator + calculateHash(key + value);
}

bool Preferences::decrypt(const std::string& stored, std::string& result) const {
    return decrypt(stored, {}, result);
}

bool Preferences::decrypt(const std::string& stored, const std::string& key,
                          std::string& result) const {
    // The last separator, since the value may contain some too.
    const std::size_t separator = stored.rfind(HashSeparator);
    if (separator == std::string::npos) {
        return false;
    }
    std::string value = stored.substr(0, separator);
    if (calculateHash(key + value) != stored.substr(separator + 1)) {
        return false;
    }
    result = std::move(value);
    return true;
}

bool Preferences::merge() {
    return merge(pending_);
}

bool Preferences::merge(Entries& entries) {
    if (entries.empty()) {
        return false;
    }
    for (auto& [key, value] : std::exchange(entries, {})) {
        saved_[key] = std::move(value);
    }
    unwritten_ = true;
    return true;
}

void Preferences::updateData() {
    if (merge() || (unwritten_ && --framesUntilRetry_ <= 0)) {
        writeFile();
    }
}

void Preferences::flush() {
    merge();
    if (unwritten_) {
        writeFile();
    }
}

void Preferences::forceLoadData() {
    if (!ENGINE_ASSERT(file_)) {
        return;
    }
    merge();
    Entries stored = readFile();
    merge(stored);
    writeFile();
}

Preferences::Entries Preferences::readFile() {
    std::optional<Entries> entries;
    file_->read([&](const std::string& text) {
        entries = parse(text);
        return entries.has_value();
    });
    return entries.value_or(Entries());
}

void Preferences::writeFile() {
    if (file_) {
        unwritten_ = !file_->write(serialize(saved_));
        framesUntilRetry_ = FramesBetweenRetries;
    }
}

} // namespace qx
