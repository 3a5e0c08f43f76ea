#include "device/ProtectedKeyStore.h"

#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Log.h"
#include "device/StorageError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace mavrel {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Writes a new key file that is never readable by others, not even for a
// moment, and never replaces a key file another process made meanwhile.
// False when such a file appeared first.
bool CreateKeyFile(const std::filesystem::path& path, const Aead::Key& key) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowErrno("create", tmp);
    auto fail = [&](const char* what) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        ThrowErrno(what, tmp);
    };
    // The umask may only have taken bits away; make the mode exact.
    if (::fchmod(fd, 0600) != 0)
        fail("chmod");
    size_t written = 0;
    while (written < key.size()) {
        ssize_t n = ::write(fd, key.data() + written, key.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail("write");
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        fail("sync");
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        ThrowErrno("close", tmp);
    }
    // link, unlike rename, refuses to replace an existing file.
    int rc = ::link(tmp.c_str(), path.c_str());
    int saved = errno;
    ::unlink(tmp.c_str());
    if (rc != 0) {
        if (saved == EEXIST)
            return false;
        errno = saved;
        ThrowErrno("link", path);
    }
    files::SyncFolder(path.parent_path());
    return true;
}

[[noreturn]] void Damaged(const std::filesystem::path& path, const std::string& fault) {
    throw KeyFileError("protected keys: " + path.string() + " " + fault +
                       ". The saved login and other sealed settings cannot be read without "
                       "it. To start afresh, move the file away (the saved login is then "
                       "lost and must be entered again).");
}

// Reads the key file into key; false when there is none. Any file that is
// there but is not our key stops here: making a new key would seal over the
// values the old one protects. The file is opened without following links,
// so a link to another file (or to /dev/zero) is refused, and exactly the
// key's size is read.
bool ReadKeyFile(const std::filesystem::path& path, std::optional<Aead::Key>& key) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        if (errno == ELOOP)
            Damaged(path, "is a symbolic link, not the key file itself");
        ThrowErrno("open", path);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        ThrowErrno("stat", path);
    if (!S_ISREG(st.st_mode))
        Damaged(path, "is not a regular file");
    if (st.st_uid != ::geteuid())
        Damaged(path, "belongs to another user");
    Aead::Key bytes;
    // One byte more than a key shows a file that is too long.
    std::array<std::uint8_t, sizeof bytes + 1> buf{};
    size_t got = 0;
    while (got < buf.size()) {
        ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            OPENSSL_cleanse(buf.data(), buf.size());
            ThrowErrno("read", path);
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    if (got != bytes.size()) {
        OPENSSL_cleanse(buf.data(), buf.size());
        Damaged(path, got > bytes.size() ? "is damaged: it is longer than a key of " +
                                               std::to_string(bytes.size()) + " bytes"
                                         : "is damaged: it holds " + std::to_string(got) +
                                               " bytes, a key has " + std::to_string(bytes.size()));
    }
    // Others could read it: the key stays in use (it seals what is stored),
    // but from now on only its owner may read it.
    if ((st.st_mode & 077) != 0) {
        if (::fchmod(fd, 0600) != 0) {
            OPENSSL_cleanse(buf.data(), buf.size());
            Damaged(path, "is readable by other users and its mode cannot be changed");
        }
        Log::Errorf(
            "protected keys: {} was readable by other users (mode {:o}); its mode is "
            "now 0600",
            path.string(), st.st_mode & 0777);
    }
    std::memcpy(bytes.data(), buf.data(), bytes.size());
    OPENSSL_cleanse(buf.data(), buf.size());
    key = bytes;
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return true;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Strict: whole groups of four, padding only at the end. EVP_DecodeBlock
// itself skips white space and counts padding as data, so both are handled
// here.
std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > (1u << 30))
        return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Char(text[i]))
            return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) != out.size())
        return std::nullopt;
    out.resize(out.size() - padding);
    return out;
}

}  // namespace

ProtectedKeyStore::ProtectedKeyStore() : ProtectedKeyStore(DataFolder::Path()) {}

ProtectedKeyStore::ProtectedKeyStore(std::filesystem::path folder)
    : path_(std::move(folder) / kFileName) {}

const Aead::Key& ProtectedKeyStore::Key() {
    std::lock_guard lock(mutex_);
    if (!key_)
        Load();
    return *key_;
}

void ProtectedKeyStore::Load() {
    // A few rounds cover a file that another process creates between our
    // read and our create.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (ReadKeyFile(path_, key_))
            return;
        Aead::Key key;
        if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
            throw std::runtime_error("random key unavailable");
        }
        bool created = false;
        try {
            created = CreateKeyFile(path_, key);
        } catch (const std::system_error& e) {
            OPENSSL_cleanse(key.data(), key.size());
            throw StorageError::CannotStore("the key", path_, e);
        }
        if (created)
            key_ = key;
        OPENSSL_cleanse(key.data(), key.size());
        if (created)
            return;
    }
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "no stable key file at " + path_.string());
}

std::string ProtectedKeyStore::Encrypt(std::string_view plaintext) {
    return Base64Encode(Aead::Seal(Key(), plaintext));
}

std::optional<std::string> ProtectedKeyStore::Decrypt(std::string_view text) {
    auto sealed = Base64Decode(text);
    if (!sealed)
        return std::nullopt;
    return Aead::Open(Key(), *sealed);
}

}  // namespace mavrel
