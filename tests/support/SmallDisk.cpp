#include "support/SmallDisk.h"

#include "engine/core/Format.h"

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace test {
namespace {

constexpr int PrivateWorld = CLONE_NEWNS | CLONE_NEWNET;
constexpr std::size_t FillerChunk = 4096;
constexpr const char* FillerName = ".filler";

std::string describeFailure(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool writeProcFile(const char* name, const std::string& content) {
    std::ofstream file(name);
    return static_cast<bool>(file << content << std::flush);
}

/// Without the right to mount, as for a user other than root, a user namespace gives it.
std::string becomeRootOfOwnNamespace() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | PrivateWorld) != 0) {
        return describeFailure("no mounts of its own");
    }
    if (!writeProcFile("/proc/self/setgroups", "deny") ||
        !writeProcFile("/proc/self/uid_map", engine::format("0 %d 1", user)) ||
        !writeProcFile("/proc/self/gid_map", engine::format("0 %d 1", group))) {
        return describeFailure("no identity in its own namespace");
    }
    return {};
}

std::string bringUpLoopback() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    request.ifr_flags = IFF_UP | IFF_RUNNING;
    const bool up = socket >= 0 && ioctl(socket, SIOCSIFFLAGS, &request) == 0;
    std::string failure = up ? "" : describeFailure("no loopback of its own");
    if (socket >= 0) {
        close(socket);
    }
    return failure;
}

/// Whether the mount on that folder passes what is mounted below it on to other namespaces.
bool isShared(const std::filesystem::path& mountPoint) {
    std::ifstream table("/proc/self/mountinfo");
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point, options, tag;
        fields >> id >> parent >> device >> root >> point >> options;
        while (point == mountPoint && fields >> tag && tag != "-") {
            if (tag.starts_with("shared:")) {
                return true;
            }
        }
    }
    return false;
}

/// The root of a chroot is no mount point and can't be made private, but the mount that holds it
/// may be private already. A mount that would reach the rest of the system is taken down at once.
std::string checkThatMountsStay() {
    std::string scratch =
        (std::filesystem::temp_directory_path() / "vorlisk-mount-XXXXXX").string();
    if (!mkdtemp(scratch.data())) {
        return describeFailure("no folder to try a mount on");
    }
    std::string failure;
    if (mount("tmpfs", scratch.c_str(), "tmpfs", 0, nullptr) != 0) {
        failure = describeFailure("no mounts");
    } else {
        failure = isShared(scratch) ? "mounts here would be seen by the whole system" : "";
        umount2(scratch.c_str(), MNT_DETACH);
    }
    rmdir(scratch.c_str());
    return failure;
}

/// Once for the process: what this thread mounts from then on stays its own.
std::string enterPrivateWorld() {
    if (unshare(PrivateWorld) != 0) {
        if (std::string failure = becomeRootOfOwnNamespace(); !failure.empty()) {
            return failure;
        }
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        if (std::string failure =
                errno == EINVAL ? checkThatMountsStay() : describeFailure("no private mounts");
            !failure.empty()) {
            return failure;
        }
    }
    return bringUpLoopback();
}

} // namespace

std::string SmallDisk::whyImpossible() {
    static const std::string reason = enterPrivateWorld();
    return reason;
}

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes) : folder_(std::move(folder)) {
    const std::string why = whyImpossible();
    EXPECT_EQ(why, "");
    std::filesystem::create_directories(folder_);
    const std::string options = engine::format("size=%d", bytes);
    EXPECT_EQ(mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()), 0)
        << std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    // Lazily, since a program that the test killed may still hold a file open.
    umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::makeReadOnly() const {
    EXPECT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
}

void SmallDisk::fill() const {
    const std::string path = (folder_ / FillerName).string();
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const std::vector<char> chunk(FillerChunk);
    // Smaller and smaller, down to a single byte, since the last page may be partly free.
    for (std::size_t size = chunk.size(); size > 0; size /= 2) {
        while (write(file, chunk.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    EXPECT_EQ(errno, ENOSPC);
    close(file);
}

} // namespace test
