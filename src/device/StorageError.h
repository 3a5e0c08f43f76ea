#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace mavrel {

// Something the client must keep could not be written. Its text says what,
// where, and, when the cause is a full disk (or a full quota), says so in
// those words, so the player knows what to free rather than reading an
// errno name.
class StorageError : public std::system_error {
public:
    StorageError(std::error_code code, std::string text)
        : std::system_error(code, text), text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

    // what: "the device id", "the key", ...; path: the file it goes to.
    static StorageError CannotStore(std::string_view what, const std::filesystem::path& path,
                                    const std::system_error& cause);

    // Whether an error code stands for no room left on the disk.
    static bool IsDiskFull(const std::error_code& code);
    // The same for an errno value.
    static bool IsDiskFull(int errnoValue);

private:
    // system_error's own text appends the code's message; ours says it.
    std::string text_;
};

}  // namespace mavrel
