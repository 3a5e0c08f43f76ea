/*
 * Runs DataBaseManager against ChatDB.xml in a scoped data folder and an in-memory key-value
 * store, checking the stored XML, the ids, the read marks and the recovery from bad files. State
 * is split in two: messages live in the file, while the last id handed out lives in the store
 * under AUTO_INCREMENT_ID. Construction reconciles the two, so a test that needs an earlier state
 * writes the file or the counter first and builds the manager afterwards.
 */
#include "core/DataBaseManager.h"

#include "ScopedWriteFailure.h"
#include "device/Files.h"
#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mavrel {
namespace {

// Defaults describe an unread incoming message. m_key stays unset because AddChatItem picks the id
// and returns it, and the fixed name "Pal" is what the layout test expects in friend_name.
GameMessageStruct Message(std::string from, std::string to, std::string text,
                          GameMessageType type = GameMessageType::RECEIVED_MSG, bool read = false) {
    GameMessageStruct m;
    m.m_sender = std::move(from);
    m.m_receiver = std::move(to);
    m.m_message = std::move(text);
    m.m_playerName = "Pal";
    m.m_type = type;
    m.m_read = read;
    return m;
}

// Keeps list order, so one comparison checks which messages were chosen and how they are ordered.
std::vector<std::string> Texts(const std::vector<GameMessageStruct>& list) {
    std::vector<std::string> texts;
    for (const auto& m : list)
        texts.push_back(m.m_message);
    return texts;
}

// Matches by prefix because the rest of the name is not fixed here. Directory iteration has no
// defined order, so callers check the count and index the result only when it holds a single path.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().filename().string().starts_with("ChatDB.xml.bad-"))
            out.push_back(e.path());
    }
    return out;
}

// GoogleTest builds a new fixture for each test, so neither messages nor counters carry over. The
// manager is not a member because its constructor already acts on the file and the store.
class DataBaseManagerTest : public ::testing::Test {
protected:
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    std::filesystem::path file() const { return folder / "ChatDB.xml"; }
};

TEST_F(DataBaseManagerTest, FirstStartWritesAnEmptyStoreAndIdsStartAtOne) {
    // A counter left over without a file is reset: 41 becomes 0, and the first id is 0 + 1 = 1
    // rather than 42.
    store.SetInt("AUTO_INCREMENT_ID", 41);
    DataBaseManager db(store);
    EXPECT_EQ(db.chatDBFile(), file());
    EXPECT_EQ(files::ReadAll(file()), "<?xml version=\"1.0\"?>\n<Chat/>");
    EXPECT_EQ(store.GetInt("AUTO_INCREMENT_ID", -1), 0);
    EXPECT_EQ(db.AddChatItem(Message("b@x", "a@x", "hi")), "1");
    EXPECT_EQ(db.AddChatItem(Message("a@x", "b@x", "yo")), "2");
}

TEST_F(DataBaseManagerTest, WritesTheExactLayout) {
    DataBaseManager db(store);
    db.AddChatItem(Message("a@x", "b@x", "x < y & \"z\"", GameMessageType::SENT_MSG, true));
    // The whole file is compared, so attribute order, element order and the lack of whitespace
    // between items are part of the format. In message text < and & are escaped while double
    // quotes stay as they are.
    EXPECT_EQ(files::ReadAll(file()),
              "<?xml version=\"1.0\"?>\n"
              "<Chat><item id=\"1\" rec_jid=\"b@x\" sender_jid=\"a@x\">"
              "<status_read>True</status_read><friend_name>Pal</friend_name>"
              "<message>x &lt; y &amp; \"z\"</message><message_type>SENT_MSG</message_type>"
              "</item></Chat>");
}

TEST_F(DataBaseManagerTest, RoundTripsAConversationInOrder) {
    {
        // The inner scope destroys this manager before the next one opens, so the messages read
        // back below can come only from the file.
        DataBaseManager db(store);
        // This text already looks like markup and holds a ready-made entity. It must be escaped
        // again on writing, or "&amp;" would come back as a bare "&".
        db.AddChatItem(
            Message("a@x", "b@x", "1 <b>bold</b> &amp;", GameMessageType::SENT_MSG, true));
        db.AddChatItem(Message("b@x", "a@x", "2"));
        db.AddChatItem(Message("a@x", "c@x", "to c"));
        db.AddChatItem(Message("b@x", "a@x", "3", GameMessageType::TABLE_INFO_MSG));
    }
    DataBaseManager reopened(store);
    // A conversation covers both directions: "1" went from a to b, "2" and "3" from b to a. The
    // message to c shares just one address and is left out.
    const auto talk = reopened.GetMessages("a@x", "b@x");
    EXPECT_EQ(Texts(talk), (std::vector<std::string>{"1 <b>bold</b> &amp;", "2", "3"}));
    ASSERT_EQ(talk.size(), 3u);
    EXPECT_EQ(talk[0].m_type, GameMessageType::SENT_MSG);
    EXPECT_EQ(talk[0].m_playerName, "Pal");
    EXPECT_EQ(talk[0].m_sender, "a@x");
    EXPECT_EQ(talk[0].m_receiver, "b@x");
    EXPECT_EQ(talk[0].m_key, "1");
    EXPECT_FALSE(talk[0].m_read);  // the reader leaves the record's default
    EXPECT_EQ(talk[1].m_type, GameMessageType::RECEIVED_MSG);
    EXPECT_EQ(talk[2].m_type, GameMessageType::TABLE_INFO_MSG);
    EXPECT_TRUE(reopened.GetMessages("a@x", "B@x").empty());  // exact comparison
}

TEST_F(DataBaseManagerTest, MarkingFollowsItsRules) {
    // Hand-written, as another writer (or an older client, indented) left it.
    files::WriteAllAtomic(file(),
                          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Chat>\n"
                          "  <item id=\"1\" rec_jid=\"me\" sender_jid=\"b\">\n"
                          "    <status_read>False</status_read><message>one</message>\n"
                          "  </item>\n"
                          "  <item id=\"1\" rec_jid=\"me\" sender_jid=\"c\">"
                          "<status_read>False</status_read><message>two</message></item>\n"
                          "  <item id=\"2\" rec_jid=\"me\" sender_jid=\"b\">"
                          "<status_read>maybe</status_read><message>three</message></item>\n"
                          "  <item id=\"3\" rec_jid=\"other\" sender_jid=\"b\">"
                          "<status_read>False</status_read><message>four</message></item>\n"
                          "</Chat>\n");
    store.SetInt("AUTO_INCREMENT_ID", 3);
    DataBaseManager db(store);
    // Selection is by receiver alone, whoever the sender is. A status of "maybe" still counts as
    // unread, while the item for "other" is not listed.
    EXPECT_EQ(Texts(db.getUnreadMessage("me")), (std::vector<std::string>{"one", "two", "three"}));

    db.markMessagesIdAsRead("me", "1");  // only the first of the two with id 1
    EXPECT_EQ(Texts(db.getUnreadMessage("me")), (std::vector<std::string>{"two", "three"}));

    // Of the two items from b, "one" is already read and "three" holds "maybe", so nothing
    // changes. Message "two" comes from c and is outside this call.
    db.markMessagesAsRead("me", "b");  // "maybe" is not "False": left alone
    EXPECT_EQ(Texts(db.getUnreadMessage("me")), (std::vector<std::string>{"two", "three"}));

    // Unlike the call for one sender, this one also settles the "maybe" item. Items for other
    // receivers keep their state.
    db.markAllMessagesAsRead("me");
    EXPECT_TRUE(db.getUnreadMessage("me").empty());
    EXPECT_EQ(Texts(db.getUnreadMessage("other")), (std::vector<std::string>{"four"}));
}

TEST_F(DataBaseManagerTest, IdsStartAboveTheLargestIdInTheFile) {
    files::WriteAllAtomic(file(),
                          "<?xml version=\"1.0\"?><Chat>"
                          "<item id=\"12\" rec_jid=\"a\" sender_jid=\"b\"/>"
                          "<item id=\"7\" rec_jid=\"a\" sender_jid=\"b\"/></Chat>");
    // The key-value store was erased: the counter is gone.
    DataBaseManager db(store);
    // The largest id counts, not the last one in the file: 12 + 1 = 13, where going by the final
    // item would give 8.
    EXPECT_EQ(db.AddChatItem(Message("b", "a", "next")), "13");
}

TEST_F(DataBaseManagerTest, TheCounterStopsAtTheLargestIdInsteadOfWrapping) {
    files::WriteAllAtomic(file(),
                          "<?xml version=\"1.0\"?><Chat>"
                          "<item id=\"2147483647\" rec_jid=\"a\" sender_jid=\"b\"/></Chat>");
    DataBaseManager db(store);
    // 2147483647 is the largest 32-bit signed value, so adding one would overflow. The new item
    // therefore shares its id with the existing one, and ids are no longer unique once this limit
    // is reached.
    EXPECT_EQ(db.AddChatItem(Message("b", "a", "next")), "2147483647");
    EXPECT_EQ(store.GetInt("AUTO_INCREMENT_ID", 0), 2147483647);
}

TEST_F(DataBaseManagerTest, ADamagedFileIsMovedAsideAndAFreshStoreStarted) {
    // Cut off inside a tag, so no item can be recovered from it.
    const std::string damaged = "<?xml version=\"1.0\"?><Chat><item id=\"1\"";
    files::WriteAllAtomic(file(), damaged);
    // The damaged file offers no ids, so the counter must survive the recovery: 5 + 1 = 6. This
    // differs from a missing file, where the counter goes back to 0.
    store.SetInt("AUTO_INCREMENT_ID", 5);
    LogCapture capture;
    DataBaseManager db(store);
    const auto aside = SetAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(files::ReadAll(aside[0]), damaged);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "ChatDB.xml is damaged"));
    EXPECT_TRUE(db.GetMessages("a", "b").empty());
    EXPECT_EQ(db.AddChatItem(Message("b", "a", "after")), "6");  // ids stay unique
    EXPECT_EQ(Texts(db.GetMessages("a", "b")), (std::vector<std::string>{"after"}));

    // A file damaged later, or one of another kind, is recovered the same way.
    files::WriteAllAtomic(file(), "<NotChat/>");
    EXPECT_TRUE(db.GetMessages("a", "b").empty());
    // The second file needs a name of its own; reusing the first would overwrite that copy and
    // leave the count at 1.
    EXPECT_EQ(SetAside(folder.path()).size(), 2u);
}

TEST_F(DataBaseManagerTest, AFailedWriteLeavesThePreviousFile) {
    DataBaseManager db(store);
    db.AddChatItem(Message("b", "a", "kept"));
    const std::string before = files::ReadAll(file());
    {
        // Writes fail only inside this scope, so the checks after it run under normal conditions.
        testing_fakes::ScopedWriteFailure failing;
        EXPECT_THROW(db.AddChatItem(Message("b", "a", "lost")), std::system_error);
    }
    EXPECT_EQ(files::ReadAll(file()), before);
    // The failed message must not show up in later reads either, so memory and file agree after
    // the exception.
    EXPECT_EQ(Texts(db.GetMessages("a", "b")), (std::vector<std::string>{"kept"}));
}

}  // namespace
}  // namespace mavrel
