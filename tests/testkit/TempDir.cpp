#include "testkit/TempDir.h"

#include "device/DataFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace mavrel::testkit {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mavrel-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScopedDataFolder::ScopedDataFolder() { DataFolder::Set(dir_.path()); }

}  // namespace mavrel::testkit
