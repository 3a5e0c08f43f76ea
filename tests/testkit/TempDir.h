#pragma once

#include <filesystem>

namespace mavrel::testkit {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

private:
    std::filesystem::path path_;
};

// A TempDir that is also the data folder while it lives.
class ScopedDataFolder {
public:
    ScopedDataFolder();
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return dir_ / p; }

private:
    TempDir dir_;
};

}  // namespace mavrel::testkit
