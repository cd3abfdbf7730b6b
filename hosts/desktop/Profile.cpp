/*
 * Claims one player's folder for as long as the Profile lives, and refuses a second claim.
 */
#include "desktop/Profile.h"

#include <stdexcept>

namespace desktop {

namespace {

const std::string& checkName(const std::string& name) {
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string::npos) {
        throw std::invalid_argument(
            "a profile needs a name that has no slash and does not begin with a dot");
    }
    return name;
}

} // namespace

// The folder's path is built first, so checkName has thrown on a bad name before FileLock makes
// any folder on disk.
Profile::Profile(const std::filesystem::path& dataFolder, const ServerAddress& server,
                 const std::string& name)
    : folder_(dataFolder / server.getFolderName() / checkName(name)), lock_(folder_ / "lock") {
    if (!lock_.tryLock()) {
        throw std::runtime_error("the profile \"" + name +
                                 "\" is already open; choose another with --profile NAME");
    }
}

} // namespace desktop
