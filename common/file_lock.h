// An advisory lock that lets two running programs take turns at one file: whoever writes the
// settings file holds the lock on a lock file beside it from reading to renaming, so neither
// saves over what the other has just written.
#pragma once

#include <string>

namespace langyue {

class ExclusiveFileLock {
public:
    // Waits until this process holds the lock on `lock_path` (flock), making the file when it
    // is missing. A lock file that cannot be made or locked (a read-only folder) leaves the
    // object unlocked; the write it guards then goes on unguarded, as before locks existed.
    explicit ExclusiveFileLock(const std::string& lock_path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace langyue
