#include "device/DataFolder.h"

#include <cstdlib>
#include <mutex>

namespace mavrel {

namespace {

std::mutex gMutex;
std::filesystem::path gFolder;

std::filesystem::path DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "mavrel";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "mavrel";
    }
    return std::filesystem::current_path() / "mavrel-data";
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::lock_guard lock(gMutex);
    if (gFolder.empty()) {
        gFolder = DefaultFolder();
        std::filesystem::create_directories(gFolder);
    }
    return gFolder;
}

void DataFolder::Set(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::lock_guard lock(gMutex);
    gFolder = folder;
}

}  // namespace mavrel
