#include "device/Files.h"

#include "device/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

namespace mavrel::files {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

[[noreturn]] void ThrowCode(std::errc code, const std::string& what) {
    throw std::system_error(std::make_error_code(code), what);
}

[[noreturn]] void ThrowTooLarge(const std::filesystem::path& path, std::size_t maxBytes) {
    ThrowCode(std::errc::file_too_large,
              path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
}

// The mode of a replacement: private to the owner, and never wider than the
// file it replaces.
mode_t ModeFor(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 0600;
    return 0600;
}

void WriteFully(int fd, std::string_view data, const std::filesystem::path& path) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("write", path);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace

std::string ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking only so that opening a FIFO cannot hang; it is refused below.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        ThrowErrno("open", path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        ThrowErrno("stat", path);
    if (!S_ISREG(st.st_mode))
        ThrowCode(std::errc::invalid_argument, "not a regular file: " + path.string());
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        ThrowTooLarge(path, maxBytes);
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("read", path);
        }
        if (n == 0)
            break;
        // The file may grow while it is read.
        if (static_cast<std::size_t>(n) > maxBytes - out.size())
            ThrowTooLarge(path, maxBytes);
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

void WriteAllAtomic(const std::filesystem::path& path, std::string_view data) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    {
        Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ModeFor(path)));
        if (fd.get() < 0)
            ThrowErrno("create", tmp);
        try {
            WriteFully(fd.get(), data, tmp);
            if (::fsync(fd.get()) != 0)
                ThrowErrno("sync", tmp);
        } catch (...) {
            ::unlink(tmp.c_str());
            throw;
        }
        if (::close(fd.release()) != 0) {
            ::unlink(tmp.c_str());
            ThrowErrno("close", tmp);
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        ThrowErrno("rename", path);
    }
    // Without this a crash soon after could bring the old file back, or
    // none. The new file is in place already, so a failure here is no
    // failure of the write.
    if (!SyncFolder(path.parent_path()))
        Log::Errorf("could not flush the folder of {} to disk: {}", path.string(),
                    std::strerror(errno));
}

std::filesystem::path RotatedName(const std::filesystem::path& path) {
    std::filesystem::path old = path;
    old += ".1";
    return old;
}

void Append(const std::filesystem::path& path, std::string_view data, std::size_t rotateAt) {
    // One rotation at a time: two writers must not both move the file and
    // so drop the old one's lines.
    static std::mutex rotating;
    std::lock_guard lock(rotating);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        static_cast<std::uint64_t>(st.st_size) + data.size() > rotateAt) {
        // Should the rename fail the line still goes in: a file over its
        // size is better than a lost record.
        if (::rename(path.c_str(), RotatedName(path).c_str()) != 0)
            Log::Errorf("cannot rotate {}: {}", path.string(), std::strerror(errno));
    }
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (fd.get() < 0)
        ThrowErrno("open", path);
    WriteFully(fd.get(), data, path);
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path;
        aside += ".bad-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(aside, ec)) {
            std::filesystem::rename(path, aside);
            return aside;
        }
    }
}

bool SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    Fd fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

}  // namespace mavrel::files
