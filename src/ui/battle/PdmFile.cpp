/*
 * Keeps a list of messages in one text file. Add and Remove read the whole list, change it in
 * memory and write it all back through Encode. Decode undoes Encode for any list, empty messages
 * included.
 */
#include "ui/battle/PdmFile.h"

#include "core/FileHelper.h"

#include <algorithm>

namespace mavrel {

bool PdmFile::Exists() const {
    return FileHelper::Exists(path_.string());
}

std::vector<std::string> PdmFile::Read() const {
    if (!Exists())
        return {};
    return Decode(FileHelper::ReadAllText(path_.string()));
}

void PdmFile::Add(const std::string& message) {
    auto messages = Read();
    messages.insert(messages.begin(), message);
    Write(messages);
}

bool PdmFile::Remove(const std::string& message) {
    if (!Exists())
        return false;
    auto messages = Read();
    auto found = std::find(messages.begin(), messages.end(), message);
    if (found == messages.end())
        return false;
    messages.erase(found);
    Write(messages);
    return true;
}

void PdmFile::Write(const std::vector<std::string>& messages) {
    FileHelper::WriteAllText(path_.string(), Encode(messages));
}

std::string PdmFile::Encode(const std::vector<std::string>& messages) {
    std::string out;
    for (const auto& message : messages) {
        for (char c : message) {
            // The backslash is escaped too, or a message ending in one would swallow the separator
            // after it. The message a-b is stored as a\-b- in the file.
            if (c == '-' || c == '\\')
                out += '\\';
            out += c;
        }
        out += '-';
    }
    return out;
}

std::vector<std::string> PdmFile::Decode(std::string_view content) {
    std::vector<std::string> messages;
    std::string current;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        // An escaped character is taken literally, so a\-b- reads back as the single message a-b.
        // A backslash at the very end has nothing to escape and is kept as text.
        if (c == '\\' && i + 1 < content.size()) {
            current += content[++i];
        } else if (c == '-') {
            messages.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is cleared before the next
            // message.
            current.clear();
        } else {
            current += c;
        }
    }
    // A last entry without its separator (a file cut short) is kept.
    if (!current.empty())
        messages.push_back(std::move(current));
    return messages;
}

}  // namespace mavrel
