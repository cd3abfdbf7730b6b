#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Dispatched with a `SaveFailure` at the first failure of a run of them, so that the player can be
/// told that what they do is not being kept.
inline constexpr const char* SaveFailedEvent = "event_save_failed";

struct SaveFailure {
    std::string folder;
    std::string reason;
};

/// A file of the player's data, which is read and replaced whole. It may hold the only copy of
/// something, so one that can't be read is kept as NAME.unreadable instead of being overwritten.
class SaveFile {
public:
    /// Says whether it could make sense of the content.
    using Parser = std::function<bool(const std::string& content)>;

    /// The name is relative to the writable path.
    explicit SaveFile(const std::string& name);

    const std::string& getPath() const { return path_; }

    /// Hands the content to the parser, unless the file is missing or empty.
    void read(const Parser& parse);
    /// The caller is expected to try again, so only the first of a run of failures is logged.
    bool write(std::string_view content);

private:
    std::error_code setAside();

    std::string path_;
    bool unreadable_ = false;
    bool failing_ = false;
};

} // namespace engine
