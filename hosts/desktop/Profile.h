#pragma once

#include "desktop/FileLock.h"
#include "desktop/ServerAddress.h"

#include <filesystem>
#include <string>

namespace desktop {

/// One player's folder, claimed for this process. A login name means something only to the server
/// that gave it out, so each server has profiles of its own.
class Profile {
public:
    /// Throws `std::invalid_argument` for a name that cannot be a folder's, and
    /// `std::runtime_error` when the profile is open in another process.
    Profile(const std::filesystem::path& dataFolder, const ServerAddress& server,
            const std::string& name);

    const std::filesystem::path& getFolder() const { return folder_; }

private:
    std::filesystem::path folder_;
    FileLock lock_;
};

} // namespace desktop
