// Any bytes as one of the files the client reads back from its data folder
// (the install notices, the pending notifications, the chat history): the
// reader takes it or moves it aside, never crashes or throws, and what it
// writes afterwards is a file it reads back whole.
//
// Input: one byte choosing the file, then the file's bytes.
#include "core/DataBaseManager.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/InstallReferrer.h"
#include "device/LocalNotifier.h"
#include "device/Log.h"
#include "device/MemoryKeyValueStore.h"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path made =
            fs::temp_directory_path() / ("mavrel-fuzz-files-" + std::to_string(::getpid()));
        fs::create_directories(made);
        mavrel::DataFolder::Set(made);
        return made;
    }();
    return folder;
}

void Empty(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
}

// A plain write: the readers under test see the bytes as they are, and the
// fuzzer is not slowed by a sync per input.
void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

nlohmann::json ReadJson(const fs::path& path) {
    const auto doc = nlohmann::json::parse(mavrel::files::ReadAll(path), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        std::abort();  // what we wrote ourselves must read back
    return doc;
}

void InstallNotices(const fs::path& file) {
    mavrel::DesktopInstallReferrer referrer;
    referrer.notifyInstall("store");
    referrer.notifyUser("store", "u1", "Guest");
    const auto doc = ReadJson(file);
    if (!doc.contains("install") || !doc.contains("logins") || !doc["logins"].is_array() ||
        doc["logins"].empty() || doc["logins"].size() > mavrel::DesktopInstallReferrer::kLoginsKept)
        std::abort();
}

void Notifications(const fs::path& file) {
    {
        mavrel::DesktopLocalNotifier notifier;
        notifier.setLocalNotification(7, 60, "title", "message");
    }
    const auto doc = ReadJson(file);
    if (!doc.contains("pending") || !doc["pending"].is_array())
        std::abort();
    // A second reader takes the list the first one wrote.
    mavrel::DesktopLocalNotifier again;
    again.cancelNotification(7);
    if (!ReadJson(file)["pending"].is_array())
        std::abort();
}

void ChatHistory() {
    mavrel::MemoryKeyValueStore ids;
    mavrel::DataBaseManager db(ids);
    db.LoadChatDataBase();
    (void)db.getUnreadMessage("me@chat.test");
    mavrel::GameMessageStruct m;
    m.m_sender = "friend@chat.test";
    m.m_receiver = "me@chat.test";
    m.m_message = "hello";
    const std::string id = db.AddChatItem(m);
    db.markAllMessagesAsRead("me@chat.test");
    bool found = false;
    for (const auto& back : db.GetMessages("me@chat.test", "friend@chat.test"))
        found = found || (back.m_key == id && back.m_message == "hello");
    if (!found)
        std::abort();  // the message just added is read back
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged; a line per input would slow the run down.
    mavrel::Log::SetLevel(mavrel::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fs::path& folder = Folder();
    Empty(folder);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: {
            const fs::path file = mavrel::DesktopInstallReferrer::File();
            Put(file, bytes);
            InstallNotices(file);
            break;
        }
        case 1: {
            const fs::path file = mavrel::DesktopLocalNotifier::File();
            Put(file, bytes);
            Notifications(file);
            break;
        }
        default:
            Put(folder / mavrel::DataBaseManager::FILE_NAME, bytes);
            ChatHistory();
            break;
    }
    return 0;
}
