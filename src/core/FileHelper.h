#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Whole-file reads and writes on paths used as given. Reads report failures
// to the caller (std::system_error); writes log them and return, so a caller
// that must know checks the file afterwards. A write replaces the file whole:
// after a failed write the previous file is still there, unchanged.
class FileHelper {
public:
    static bool Exists(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    static void WriteAllText(const std::string& path, std::string_view text);
    static void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // Creates the file when missing; a failure is ignored.
    static void AppendAllText(const std::string& path, std::string_view text);
};

}  // namespace mavrel
