#pragma once

#include <filesystem>
#include <stdexcept>

namespace mavrel {

// Holds the data folder for one client process: an exclusive flock on
// "mavrel.lock" in it, released when the object goes (or the process ends,
// however it ends). A second client on the same folder would otherwise
// share its settings store and files and wait on every write.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "mavrel.lock";

    // Throws DataFolderInUse when another process holds the folder, and
    // std::system_error when the lock file cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mavrel
