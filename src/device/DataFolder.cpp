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

std::size_t DataFolder::TightenModes(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::size_t changed = 0;
    std::error_code ec;
    // The iterator does not follow links into other folders; lstat below
    // keeps a link itself from being taken for its target.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& entry = it->path();
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || st.st_uid != ::geteuid())
            continue;
        mode_t wanted;
        if (S_ISDIR(st.st_mode))
            wanted = 0700;
        else if (S_ISREG(st.st_mode))
            wanted = 0600;
        else
            continue;
        // Only what others may reach is changed; a tighter mode stays.
        if ((st.st_mode & 077) == 0)
            continue;
        if (::chmod(entry.c_str(), wanted) == 0)
            ++changed;
        else
            Log::Errorf("data folder: cannot close {} to other users", entry.string());
    }
    if (changed > 0)
        Log::Infof(
            "data folder: {} files and folders were open to other users; now only their "
            "owner may use them",
            changed);
    return changed;
}

void DataFolder::Set(const std::filesystem::path& folder) {
    MakePrivate(folder);
    std::lock_guard lock(gMutex);
    gFolder = folder;
}

}  // namespace mavrel
