#pragma once

#include <cstddef>
#include <filesystem>

namespace mavrel {

// The application's private data folder. Set once at start-up (from the
// configuration, or a temporary folder in tests) before anything stores files.
class DataFolder {
public:
    // The folder; the default is $XDG_DATA_HOME/mavrel or ~/.local/share/mavrel.
    static std::filesystem::path Path();
    // Sets the folder and creates it when missing. The folder is private to
    // its owner (0700); throws std::system_error when it cannot be made.
    static void Set(const std::filesystem::path& folder);

    // Closes everything inside the folder that others could read or enter:
    // our own files become 0600 and our folders 0700, however an older
    // client or a loose umask made them. Symbolic links are neither followed
    // nor changed. Returns how many entries were changed.
    static std::size_t TightenModes(const std::filesystem::path& folder);
};

}  // namespace mavrel
