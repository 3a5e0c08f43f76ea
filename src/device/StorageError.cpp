/*
 * Builds the error text for a file that could not be written: the cause's code picks between
 * advice to free disk space and the code's own message.
 */
#include "device/StorageError.h"

#include <cerrno>

namespace mavrel {

bool StorageError::IsDiskFull(int errnoValue) {
    return errnoValue == ENOSPC || errnoValue == EDQUOT;
}

bool StorageError::IsDiskFull(const std::error_code& code) {
    // Values are compared as errno numbers only in these two categories, since another category
    // may use the same number for something else.
    return (code.category() == std::generic_category() ||
            code.category() == std::system_category()) &&
           IsDiskFull(code.value());
}

StorageError StorageError::CannotStore(std::string_view what, const std::filesystem::path& path,
                                       const std::system_error& cause) {
    const std::string where = path.parent_path().string();
    std::string text;
    if (IsDiskFull(cause.code())) {
        text = "the disk is full: cannot store " + std::string(what) + " in " + path.string() +
               "; free some space on the disk that holds " + where + " and start again";
    } else {
        text = "cannot store " + std::string(what) + " in " + path.string() + ": " +
               cause.code().message();
    }
    return StorageError(cause.code(), std::move(text));
}

}  // namespace mavrel
