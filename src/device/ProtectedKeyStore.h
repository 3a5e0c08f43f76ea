#pragma once

#include "device/Aead.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mavrel {

// The desktop stand-in for the platform's protected key storage: one random
// 32-byte key in the file "mavrel.key" (mode 0600) in a folder, made on first
// use. A key file that is there but is not a regular file of the key's size
// owned by this user (a symbolic link, a truncated file) throws KeyFileError
// and is left alone: a new key would seal over what the old one protects. A
// key file that others may read is made 0600, with a log line. Encrypt and
// Decrypt seal text for storage in the key-value store. Thread-safe; nothing
// here logs key material or plaintext.
// The key file is there but unusable; the text names the file, the fault and
// how to start afresh.
class KeyFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ProtectedKeyStore {
public:
    static constexpr const char* kFileName = "mavrel.key";

    // Keeps the key in the data folder.
    ProtectedKeyStore();
    explicit ProtectedKeyStore(std::filesystem::path folder);

    // Loads or creates the key; throws KeyFileError for a damaged key file,
    // StorageError (a std::system_error) when a new key cannot be written
    // and std::system_error when the file cannot be read.
    const Aead::Key& Key();

    // The sealed text as Base64.
    std::string Encrypt(std::string_view plaintext);
    // nullopt for text that is not Base64 of a message sealed with this key.
    std::optional<std::string> Decrypt(std::string_view text);

    const std::filesystem::path& FilePath() const { return path_; }

private:
    void Load();

    const std::filesystem::path path_;
    std::mutex mutex_;
    std::optional<Aead::Key> key_;
};

}  // namespace mavrel
