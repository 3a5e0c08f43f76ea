/*
 * Thin layer over the files functions: exceptions from a read pass through to the caller, while
 * the three writers catch std::exception and return normally.
 */
#include "core/FileHelper.h"

#include "device/Files.h"
#include "device/Log.h"

#include <filesystem>

namespace mavrel {

bool FileHelper::Exists(const std::string& path) {
    // With an error_code a failed lookup gives false instead of throwing; a directory gives false
    // as well.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string FileHelper::ReadAllText(const std::string& path) { return files::ReadAll(path); }

std::vector<std::uint8_t> FileHelper::ReadAllBytes(const std::string& path) {
    std::string data = files::ReadAll(path);
    // The iterator pair copies char by char, so zero bytes are kept.
    return {data.begin(), data.end()};
}

void FileHelper::WriteAllText(const std::string& path, std::string_view text) {
    try {
        files::WriteAllAtomic(path, text);
    } catch (const std::exception& e) {
        Log::Error("Error Writing text to file");
        Log::Debug(e.what());
    }
}

void FileHelper::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    try {
        // The view carries its size, so a zero byte does not end the data early.
        files::WriteAllAtomic(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& e) {
        Log::Error("Error Writing Bytes to file");
        Log::Debug(e.what());
    }
}

void FileHelper::AppendAllText(const std::string& path, std::string_view text) {
    try {
        files::Append(path, text);
    } catch (const std::exception&) {
        // Appends are best-effort by contract (crash records, traces).
    }
}

}  // namespace mavrel
