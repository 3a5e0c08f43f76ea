#include "device/ProtectedKeyStore.h"

#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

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
    if (int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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
        std::string data;
        bool exists = true;
        try {
            data = files::ReadAll(path_);
        } catch (const std::system_error& e) {
            if (e.code() != std::errc::no_such_file_or_directory)
                throw;
            exists = false;
        }
        if (exists && data.size() == Aead::Key().size()) {
            Aead::Key key;
            std::memcpy(key.data(), data.data(), key.size());
            OPENSSL_cleanse(data.data(), data.size());
            key_ = key;
            OPENSSL_cleanse(key.data(), key.size());
            return;
        }
        if (!data.empty())
            OPENSSL_cleanse(data.data(), data.size());
        if (exists) {
            auto aside = files::MoveAside(path_);
            Log::Errorf(
                "protected keys: {} is damaged ({} bytes), moved aside to {}; making a new key",
                path_.string(), data.size(), aside.string());
        }
        Aead::Key key;
        if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
            throw std::runtime_error("random key unavailable");
        }
        bool created = CreateKeyFile(path_, key);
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
