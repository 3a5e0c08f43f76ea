#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The player's own predefined chat messages in "PDM.txt" in the data folder:
// newest first, each followed by one "-". Inside a message "-" is written
// "\-" and "\" is written "\\", so a message holding the separator reads back
// whole; a message without either is stored exactly as older files hold it.
// The file is written whole and replaced. Main thread only.
class PdmFile {
public:
    static constexpr std::string_view kFileName = "PDM.txt";

    explicit PdmFile(std::filesystem::path folder) : path_(std::move(folder) / kFileName) {}

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;
    // The messages, newest first; none when the file is missing or unreadable.
    std::vector<std::string> Read() const;
    // Puts the message first.
    void Add(const std::string& message);
    // Removes the first entry equal to the message; false when the file is
    // missing or holds no such entry (the file then stays as it was).
    bool Remove(const std::string& message);

    static std::string Encode(const std::vector<std::string>& messages);
    static std::vector<std::string> Decode(std::string_view content);

private:
    void Write(const std::vector<std::string>& messages);

    std::filesystem::path path_;
};

}  // namespace mavrel
