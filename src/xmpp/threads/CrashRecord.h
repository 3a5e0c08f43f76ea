#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace mavrel {

// What happens to an exception that escaped a message handler or a task step:
// it is logged, a record (time, type and message only) is appended to
// "JabberCrash.txt" in the data folder, and the registered
// ThreadExceptionHandler is told. The caller then carries on.
class CrashRecord {
public:
    static constexpr std::string_view kFileName = "JabberCrash.txt";

    static std::filesystem::path FilePath();
    // Call from a catch block (or with a captured exception).
    static void Report(const std::string& where, std::exception_ptr error);
    // The record as written to the file.
    static std::string Format(std::string_view type, std::string_view message);
};

}  // namespace mavrel
