#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>

namespace test {

/// A file system of its own over a folder, for a disk that is full or refuses every write, even
/// root's. Only this thread and the programs that it starts see it, and they have a loopback
/// network of their own as well, so that a game started in it has the usual port to itself.
class SmallDisk {
public:
    /// The reason why this process can't have one, or the empty text.
    static std::string whyImpossible();

    /// Mounts an empty one of about `bytes` over the folder.
    SmallDisk(std::filesystem::path folder, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    /// From now on, writes fail as on a read-only file system.
    void makeReadOnly() const;
    /// Takes all the room that is left, in a file at its top, so that writes fail as on a full
    /// disk.
    void fill() const;

private:
    std::filesystem::path folder_;
};

/// A way for a disk to refuse a save, with the error that the system then gives.
struct DiskFault {
    const char* name;
    void (SmallDisk::*cause)() const;
    int error;
};

inline constexpr DiskFault DiskFaults[] = {{"ReadOnly", &SmallDisk::makeReadOnly, EROFS},
                                           {"Full", &SmallDisk::fill, ENOSPC}};

inline void PrintTo(const DiskFault& fault, std::ostream* out) {
    *out << fault.name;
}

} // namespace test
