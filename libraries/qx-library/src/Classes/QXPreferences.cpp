#include "QXPreferences.h"

#include "engine/app/Lifecycle.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <limits>

namespace qx {
namespace {

namespace fs = std::filesystem;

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
    if (initialized_) {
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
    path_ = engine::files().getWritablePath() + filename;
    saved_ = readFile();
    initialized_ = true;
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
    merge();
    Entries stored = readFile();
    merge(stored);
    writeFile();
}

Preferences::Entries Preferences::readFile() {
    fileUnreadable_ = false;
    if (!engine::files().exists(path_)) {
        return {};
    }
    const auto text = engine::files().read(path_);
    if (text && text->empty()) {
        return {};
    }
    const auto entries = text ? parse(*text) : std::nullopt;
    fileUnreadable_ = !entries;
    return entries.value_or(Entries());
}

void Preferences::writeFile() {
    if (!initialized_) {
        return;
    }
    std::error_code failure = fileUnreadable_ ? setUnreadableFileAside() : std::error_code();
    if (!failure) {
        failure = engine::files().tryWrite(path_, serialize(saved_));
    }
    if (failure && !failureReported_) {
        engine::log::error("Cannot save the preferences to %s: %s. Will keep trying.", path_,
                           failure.message());
    }
    unwritten_ = failureReported_ = static_cast<bool>(failure);
    framesUntilRetry_ = FramesBetweenRetries;
}

/// The file may hold the only copy of something, which a person can still get out of it.
std::error_code Preferences::setUnreadableFileAside() {
    std::string keptPath = path_ + ".unreadable";
    for (int copy = 2; engine::files().exists(keptPath); ++copy) {
        keptPath = engine::format("%s.unreadable%d", path_, copy);
    }
    std::error_code failure;
    fs::rename(path_, keptPath, failure);
    if (!failure) {
        engine::log::warning("The preferences could not be read, and are kept as %s", keptPath);
    } else if (failure != std::errc::no_such_file_or_directory) {
        return failure;
    }
    fileUnreadable_ = false;
    return {};
}

} // namespace qx
