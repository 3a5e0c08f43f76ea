#pragma once

#include "records/GameMessageStruct.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

class KeyValueStore;
class XmlElement;

// The local history of private chat messages: one XML file, "ChatDB.xml" in
// the data folder, read whole by every operation and, when something
// changed, written back whole and atomically. The id counter lives in the
// key-value store under "AUTO_INCREMENT_ID". Main thread only; one instance.
//
// A file that is not a chat store (not well-formed, or another root) is moved
// aside, never deleted, and a fresh store is started.
class DataBaseManager {
public:
    static constexpr std::string_view COLUMN_ITEM = "item";
    static constexpr std::string_view ATTR_ID = "id";
    static constexpr std::string_view ATTR_RECEIVER_ID = "rec_jid";
    static constexpr std::string_view ATTR_SENDER_ID = "sender_jid";
    static constexpr std::string_view COLOUMN_STATUS_READ = "status_read";
    static constexpr std::string_view COLUMN_FRIEND_NAME = "friend_name";
    static constexpr std::string_view COLUMN_MESSAGE = "message";
    static constexpr std::string_view COLUMN_MESSAGE_TYPE = "message_type";
    static constexpr std::string_view AUTO_INCREMENT_ID = "AUTO_INCREMENT_ID";
    static constexpr std::string_view ROOT = "Chat";
    static constexpr std::string_view FILE_NAME = "ChatDB.xml";
    static constexpr std::string_view DECLARATION = "<?xml version=\"1.0\"?>";

    // The store holds the id counter; it must outlive this object.
    explicit DataBaseManager(KeyValueStore& store);
    virtual ~DataBaseManager();
    DataBaseManager(const DataBaseManager&) = delete;
    DataBaseManager& operator=(const DataBaseManager&) = delete;

    // Creates the file when missing; recovers a damaged one; lifts the id
    // counter above every id already in the file.
    virtual void LoadChatDataBase();

    // Appends the message and returns its id text.
    std::string AddChatItem(const GameMessageStruct& message);
    // The messages between the two addresses, either way, in file order.
    std::vector<GameMessageStruct> GetMessages(std::string_view account, std::string_view other);
    std::string getAutoIncreamentedId();

    std::vector<GameMessageStruct> getUnreadMessage(std::string_view account);
    void markAllMessagesAsRead(std::string_view account);
    void markMessagesAsRead(std::string_view account, std::string_view sender);
    void markMessagesIdAsRead(std::string_view account, std::string_view id);

    const std::filesystem::path& chatDBFile() const { return chatDBFile_; }

private:
    // The parsed file; a missing or damaged file gives a fresh empty root.
    std::unique_ptr<XmlElement> ReadDocument();
    // Throws std::system_error when the file cannot be written; the old file
    // then stays as it was.
    void WriteDocument(const XmlElement& root);
    static std::unique_ptr<XmlElement> NewRoot();
    static GameMessageStruct ReadRecord(const XmlElement& item);

    KeyValueStore& store_;
    std::filesystem::path chatDBFile_;
};

}  // namespace mavrel
