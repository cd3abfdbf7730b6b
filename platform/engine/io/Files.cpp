#include "engine/io/Files.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Follows a file's name, before six random letters, while its new content is being written.
constexpr const char* UnfinishedMark = ".unfinished-";

/// The file that holds this code: a shared library under a Java host, otherwise the executable.
fs::path programPath() {
    Dl_info symbol;
    void* module = nullptr;
    dladdr1(reinterpret_cast<void*>(&programPath), &symbol, &module, RTLD_DL_LINKMAP);
    const char* library = module ? static_cast<link_map*>(module)->l_name : "";
    std::error_code ignored;
    return fs::canonical(*library ? library : "/proc/self/exe", ignored);
}

/// Closes a file descriptor without disturbing the reason for an earlier failure.
struct Descriptor {
    int number;

    ~Descriptor() {
        const int reason = errno;
        if (number >= 0) {
            close(number);
        }
        errno = reason;
    }
};

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// Removes what programs that were killed in mid-write have left beside the file.
void removeUnfinished(const fs::path& path) {
    const std::string prefix = path.filename().string() + UnfinishedMark;
    std::error_code ignored;
    for (fs::directory_iterator entry(path.parent_path(), ignored), end; entry != end;
         entry.increment(ignored)) {
        if (entry->path().filename().string().starts_with(prefix)) {
            fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace

Files::Files() : roots_{programPath().parent_path().parent_path() / "resources"} {}

void Files::addResourceRoot(fs::path root) {
    roots_.insert(roots_.begin(), std::move(root));
}

std::string Files::locate(const std::string& name, fs::file_type type) const {
    const auto matches = [type](const fs::path& path) {
        std::error_code ignored;
        return fs::status(path, ignored).type() == type;
    };
    // Appending an absolute name to a folder yields that name, so it needs no case of its own.
    for (const fs::path& root : roots_) {
        for (const std::string& searchPath : searchPaths_) {
            if (const fs::path path = root / searchPath / name; matches(path)) {
                return path;
            }
        }
        if (const fs::path path = root / name; matches(path)) {
            return path;
        }
    }
    return {};
}

std::string Files::find(const std::string& name) const {
    return locate(name, fs::file_type::regular);
}

bool Files::isDirectory(const std::string& name) const {
    return !locate(name, fs::file_type::directory).empty();
}

std::optional<std::string> Files::read(const std::string& name) const {
    const std::string path = find(name);
    if (path.empty()) {
        log::error("Missing file: %s", name);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string content(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(content.data(), std::ssize(content))) {
        log::error("Cannot read %s: %s", path, std::strerror(errno));
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> Files::readIfPresent(const std::string& name) const {
    return exists(name) ? read(name) : std::nullopt;
}

void Files::setWritablePath(const fs::path& folder) {
    writablePath_ = fs::absolute(folder) / "";
}

bool Files::write(const fs::path& path, std::string_view content) const {
    const std::error_code failure = tryWrite(path, content);
    if (failure) {
        log::error("Cannot write %s: %s", path.string(), failure.message());
    }
    return !failure;
}

std::error_code Files::tryWrite(const fs::path& path, std::string_view content) const {
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);
    if (failure) {
        return failure;
    }
    // Before the write, since on a full disk they may take the very room that it needs.
    removeUnfinished(path);

    std::string temporary = path.string() + UnfinishedMark + "XXXXXX";
    const Descriptor file{mkostemp(temporary.data(), O_CLOEXEC)};
    if (file.number < 0 || !writeAll(file.number, content) || fsync(file.number) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        failure.assign(errno, std::generic_category());
        unlink(temporary.c_str());
        return failure;
    }
    // The new name is safe from a power cut only once its folder is on the disk too.
    const Descriptor folder{open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC)};
    fsync(folder.number);
    return {};
}

Files& files() {
    return immortal<Files>();
}

fs::path userDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') {
        return folder;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

} // namespace engine
