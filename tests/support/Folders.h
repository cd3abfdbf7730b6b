#pragma once

#include <filesystem>
#include <string>

namespace test {

/// The project's own folder, and the preset's folder below build/.
std::filesystem::path sourceFolder();
std::filesystem::path buildFolder();

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& getPath() const { return path_; }

    /// Writes a file below the folder, with the folders on its way, and gives its full path.
    std::filesystem::path write(const std::string& name, const std::string& content) const;
    /// The content of a file below the folder; empty when there is none.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

} // namespace test
