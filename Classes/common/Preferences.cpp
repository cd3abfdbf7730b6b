/*
 * Supplies the game's side of a key-value store kept in one file. Each value passes through as
 * text: on loading it is checked against a table indexed by data id, and a missing or damaged
 * value is replaced by its default and written back at once. Both directions build the same
 * prefixed key, so a value is found again only while that form stays unchanged.
 */
#include "common/Preferences.h"

#include "QXSha1.h"
#include "Settings.h"
#include "engine/core/Assert.h"
#include "engine/core/ParseNumber.h"

#include <algorithm>
#include <array>
#include <random>

namespace vorlisk {
namespace {

bool isSwitch(const std::string& text) {
    return text == "0" || text == "1";
}

bool isTime(const std::string& text) {
    using namespace std::chrono;
    constexpr seconds Latest = sys_days(3000y / January / 1).time_since_epoch();
    const auto count = engine::parseNumber<seconds::rep>(text);
    return count && *count >= 0 && *count <= Latest.count();
}

bool isAnyText(const std::string& /*text*/) {
    return true;
}

struct Entry {
    const char* defaultValue;
    /// A damaged value would otherwise throw at every start.
    bool (*isValid)(const std::string& text);
};

/// By data id.
constexpr std::array Declared{
    Entry{"1", isSwitch},   // sound
    Entry{"1", isSwitch},   // music
    Entry{"en", isAnyText}, // language
    Entry{"0", isTime},     // free chest
    Entry{"", isAnyText},   // login name
    Entry{"", isAnyText},   // nickname
};

// Id 3 with key "x" is stored as "3x". Ids below ten keep the prefix to one digit, so two ids
// cannot yield the same key.
std::string storedKey(std::size_t dataId, const std::string& key) {
    return std::to_string(dataId) + key;
}

} // namespace

Preferences& Preferences::getInstance() {
    static Preferences instance;
    return instance;
}

void Preferences::initialize() {
    initializeWithFilename("vorlisk_game_data.json");
}

void Preferences::onSaving(std::size_t dataId, const std::string& key, const std::string& value) {
    if (ENGINE_ASSERT(dataId < Declared.size())) {
        save(storedKey(dataId, key), value, Encryption::None);
    }
}

bool Preferences::onLoading(std::size_t dataId, const std::string& key, std::string& result) {
    if (dataId >= Declared.size()) {
        // An undeclared id gets the empty text and is not written back.
        result = getDefaultValue(dataId, key);
    } else if (!load(storedKey(dataId, key), result, Encryption::None) ||
               !Declared[dataId].isValid(result)) {
        result = getDefaultValue(dataId, key);
        onSaving(dataId, key, result);
    }
    return true;
}

std::string Preferences::getDefaultValue(std::size_t dataId, const std::string& /*key*/) const {
    return ENGINE_ASSERT(dataId < Declared.size()) ? Declared[dataId].defaultValue : "";
}

std::string Preferences::calculateHash(const std::string& text) const {
    std::string before = settings::HashSaltBefore;
    std::string after = settings::HashSaltAfter;
    std::mt19937 shuffler(settings::HashSeed);
    // Both shuffles draw from one generator, so swapping them or changing the seed changes every
    // hash.
    std::ranges::shuffle(before, shuffler);
    std::ranges::shuffle(after, shuffler);
    return qx::generateSha1(before + text + after);
}

} // namespace vorlisk
