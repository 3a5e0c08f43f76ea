#include "device/DataFolder.h"

#include "device/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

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

// The folder holds the chat history, tokens and the key: only its owner may
// look inside. Parents are made as usual; the folder itself is 0700, and an
// existing one of ours that others could enter (an older install made it
// 0755) is closed.
void MakePrivate(std::filesystem::path folder) {
    if (!folder.has_filename())
        folder = folder.parent_path();  // "a/b/" names "a/b"
    if (folder.has_parent_path())
        std::filesystem::create_directories(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot create the data folder " + folder.string());
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw std::system_error(std::make_error_code(std::errc::not_a_directory),
                                "the data folder " + folder.string() + " is not a folder");
    }
    if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) {
        if (::chmod(folder.c_str(), st.st_mode & 0700) == 0) {
            Log::Infof("data folder {} was open to other users; now only its owner may enter",
                       folder.string());
        } else {
            Log::Errorf("data folder {} is open to other users and its mode cannot be changed",
                        folder.string());
        }
    }
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::lock_guard lock(gMutex);
    if (gFolder.empty()) {
        auto folder = DefaultFolder();
        MakePrivate(folder);
        gFolder = folder;
    }
    return gFolder;
}

void DataFolder::Set(const std::filesystem::path& folder) {
    MakePrivate(folder);
    std::lock_guard lock(gMutex);
    gFolder = folder;
}

}  // namespace mavrel
