#pragma once

#include <filesystem>

namespace desktop {

/// A claim that only one process can hold. The system gives it up when that process ends, however
/// it ends, so no stale lock is ever left behind.
class FileLock {
public:
    /// Makes the file, and the folders on its way, but claims nothing yet.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// False while another process holds the claim. A file that could not be made, as in a
    /// read-only folder, is held by nobody.
    bool tryLock() const;
    void unlock() const;

private:
    int descriptor_;
};

} // namespace desktop
