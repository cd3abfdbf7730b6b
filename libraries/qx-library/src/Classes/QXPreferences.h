#pragma once

#include "QXDataHandler.h"
#include "QXNodeUtils.h"
#include "engine/io/SaveFile.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qx {

/// Keeps small values as texts in one JSON file, and answers `qx::get` and `qx::set` from them. A
/// subclass maps data ids to the file's keys and knows their defaults.
///
/// Saves reach the file at the end of the frame, on going to the background and on exit. The file
/// is replaced whole or not at all.
class Preferences {
public:
    using Entries = std::unordered_map<std::string, std::string>;

    /// What the hash that is stored with a value covers.
    enum class Encryption { None = 0, Value = 1, KeyValue = 2 };

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Reads the file of that name in the writable folder. Later calls do nothing.
    void initializeWithFilename(const std::string& filename);

    void save(const std::string& key, const std::string& value, Encryption mode);
    /// False when the key is absent, or when its hash does not match; the result is then the text
    /// as it is stored.
    bool load(const std::string& key, std::string& result, Encryption mode) const;

    std::string encrypt(const std::string& value) const;
    std::string encrypt(const std::string& key, const std::string& value) const;
    bool decrypt(const std::string& stored, std::string& result) const;
    bool decrypt(const std::string& stored, const std::string& key, std::string& result) const;

    /// The flush of every frame. It touches the file only when there is something to write.
    void updateData();
    /// Reads the file again. Its values win over those in memory.
    void forceLoadData();

    /// Moves the pending values, or the given ones, among the saved, and says whether there were
    /// any.
    bool merge();
    bool merge(Entries& entries);

protected:
    Preferences();
    ~Preferences();

    virtual void onSaving(std::size_t dataId, const std::string& key, const std::string& value) = 0;
    virtual bool onLoading(std::size_t dataId, const std::string& key, std::string& result) = 0;
    virtual std::string getDefaultValue(std::size_t dataId, const std::string& key) const = 0;
    virtual std::string calculateHash(const std::string& text) const = 0;

private:
    Entries readFile();
    void writeFile();
    void flush();

    /// Empty until the store is initialised.
    std::optional<engine::SaveFile> file_;
    Entries pending_;
    Entries saved_;
    std::unique_ptr<DataHandler> dataHandler_;
    std::vector<UniqueListener> flushListeners_;

    /// Whether the saved values hold something that the file lacks.
    bool unwritten_ = false;
    int framesUntilRetry_ = 0;
};

} // namespace qx
