#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds and reads the game's resources, and writes its data. Main thread only.
///
/// A relative name is looked for below each resource root: in every search path in turn, and then
/// in the root itself. An absolute name stands for itself.
class Files {
public:
    /// Starts with one root: "../resources", seen from the program.
    Files();

    /// The new root is searched before the others.
    void addResourceRoot(std::filesystem::path root);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

    /// The full path of a file, or the empty text when there is none. Logs nothing.
    std::string find(const std::string& name) const;
    bool exists(const std::string& name) const { return !find(name).empty(); }
    bool isDirectory(const std::string& name) const;

    /// The bytes of a file. One that is missing or unreadable is a logged error.
    std::optional<std::string> read(const std::string& name) const;
    /// The same for a file that may well be missing, which is then no error.
    std::optional<std::string> readIfPresent(const std::string& name) const;

    /// The folder for the player's data, ending in a slash. The host chooses it.
    const std::string& getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::filesystem::path& folder);

    /// Replaces a file in one stroke: after a crash it holds either the old content or the new.
    /// Makes the folders on its way. A failure is a logged error.
    bool write(const std::filesystem::path& path, std::string_view content) const;
    /// The same for a caller that reports the failure itself.
    std::error_code tryWrite(const std::filesystem::path& path, std::string_view content) const;

private:
    std::string locate(const std::string& name, std::filesystem::file_type type) const;

    std::vector<std::filesystem::path> roots_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_ = "./";
};

Files& files();

/// Where the desktop keeps the data of the user's programs.
std::filesystem::path userDataFolder();

} // namespace engine
