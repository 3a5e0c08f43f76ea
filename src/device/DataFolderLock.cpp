#include "device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace mavrel {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto path = folder / kFileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot open the lock file " + path.string());
    }
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        int saved = errno;
        ::close(fd_);
        fd_ = -1;
        if (saved == EWOULDBLOCK) {
            throw DataFolderInUse("another Mavrel client is already running with the data folder " +
                                  folder.string() +
                                  "; close it first, or give this one another "
                                  "\"data_folder\" in its configuration");
        }
        throw std::system_error(saved, std::generic_category(),
                                "cannot lock the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

}  // namespace mavrel
