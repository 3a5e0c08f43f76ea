/*
 * Keeps chat messages in one XML file, an item element for each message under a single root, and
 * numbers them with a counter in the key-value store. No parsed tree is kept between calls: a
 * query parses the whole file, and a change parses it, edits the tree and writes the whole
 * document back. The constructor creates a missing file and brings the counter up to the largest
 * id found, so that numbering can go on from there.
 */
#include "core/DataBaseManager.h"

#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/KeyValueStore.h"
#include "device/Log.h"
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParser.h"
#include "xmpp/xml/XmlPrinter.h"

#include <charconv>
#include <exception>
#include <limits>
#include <system_error>

namespace mavrel {

namespace {

// Walks the nine interned names for the one whose local part equals the text. A text outside the
// list throws, so a new element or attribute needs both a static here and a place in the loop. The
// names are static, so the returned reference outlasts the call.
const QName& Name(std::string_view local) {
    // Interned once, so the parser's look-ups find the same records.
    static const QName item(true, "", DataBaseManager::COLUMN_ITEM);
    static const QName id(true, "", DataBaseManager::ATTR_ID);
    static const QName receiver(true, "", DataBaseManager::ATTR_RECEIVER_ID);
    static const QName sender(true, "", DataBaseManager::ATTR_SENDER_ID);
    static const QName read(true, "", DataBaseManager::COLOUMN_STATUS_READ);
    static const QName friendName(true, "", DataBaseManager::COLUMN_FRIEND_NAME);
    static const QName message(true, "", DataBaseManager::COLUMN_MESSAGE);
    static const QName type(true, "", DataBaseManager::COLUMN_MESSAGE_TYPE);
    static const QName root(true, "", DataBaseManager::ROOT);
    for (const QName* q :
         {&item, &id, &receiver, &sender, &read, &friendName, &message, &type, &root}) {
        if (q->LocalPart() == local)
            return *q;
    }
    throw std::logic_error("unknown chat store name");
}

const QName& QItem() {
    return Name(DataBaseManager::COLUMN_ITEM);
}
const QName& QId() {
    return Name(DataBaseManager::ATTR_ID);
}
const QName& QReceiver() {
    return Name(DataBaseManager::ATTR_RECEIVER_ID);
}
const QName& QSender() {
    return Name(DataBaseManager::ATTR_SENDER_ID);
}

// ReadRecord compares against these same texts, so the two have to change together. TABLE_INFO_MSG
// shares the final return with any value outside the enumerators.
std::string_view TypeName(GameMessageType type) {
    switch (type) {
        case GameMessageType::RECEIVED_MSG:
            return "RECEIVED_MSG";
        case GameMessageType::SENT_MSG:
            return "SENT_MSG";
        case GameMessageType::TABLE_INFO_MSG:
            break;
    }
    return "TABLE_INFO_MSG";
}

std::unique_ptr<XmlElement> TextElement(std::string_view name, std::string_view text) {
    auto element = std::make_unique<XmlElement>(Name(name));
    element->AddText(text);
    return element;
}

// The read flag is the item's first child, whatever its name.
XmlElement* ReadFlag(XmlElement& item) {
    return item.FirstElement();
}
// An item without a child element gives an empty text, which getUnreadMessage counts as unread.
std::string_view ReadFlagText(const XmlElement& item) {
    const XmlElement* flag = item.FirstElement();
    return flag ? std::string_view(flag->BodyText()) : std::string_view();
}

// The largest decimal id in the file, 0 when there is none.
std::int32_t LargestId(const XmlElement& root) {
    std::int32_t largest = 0;
    for (const XmlElement* item = root.FirstNamed(QItem()); item; item = item->NextNamed(QItem())) {
        const std::string_view text = item->Attr(QId());
        std::int32_t id = 0;
        // An id counts only when the whole text is a number that fits 32 bits: 17 counts, 17a
        // stops early and is skipped, and 3000000000 sets an error. A negative id parses but never
        // exceeds the starting 0.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (ec == std::errc() && end == text.data() + text.size() && id > largest)
            largest = id;
    }
    return largest;
}

// The root element of a whole document, or nullptr when it is not well-formed.
std::unique_ptr<XmlElement> ParseDocument(std::string_view text) {
    XmlBuilder builder;
    XmlParser parser(&builder);
    if (!parser.Parse(text, true))
        return nullptr;
    return builder.ReleaseBuiltElement();
}

}  // namespace

DataBaseManager::DataBaseManager(KeyValueStore& store)
    : store_(store), chatDBFile_(DataFolder::Path() / FILE_NAME) {
    LoadChatDataBase();
}

DataBaseManager::~DataBaseManager() = default;

std::unique_ptr<XmlElement> DataBaseManager::NewRoot() {
    return std::make_unique<XmlElement>(Name(ROOT));
}

void DataBaseManager::LoadChatDataBase() {
    std::error_code ec;
    if (!std::filesystem::exists(chatDBFile_, ec)) {
        // A failed write is only logged, because ReadDocument treats a missing file as an empty
        // root and the next change tries to write the file again.
        try {
            WriteDocument(*NewRoot());
        } catch (const std::exception&) {
            Log::Error("chat store: the new ChatDB.xml could not be written");
        }
        // Without a file no id is in use, so numbering restarts and the first message gets 1.
        store_.SetInt(AUTO_INCREMENT_ID, 0);
        return;
    }
    // Ids stay unique even when the counter was lost with an erased store.
    const std::int32_t largest = LargestId(*ReadDocument());
    // The counter is only ever raised here. With 5 stored and 9 as the largest id in the file it
    // becomes 9, so the next message gets 10; a stored 12 is kept. A damaged file reads as an
    // empty root and gives 0, so a counter above that stays.
    if (store_.GetInt(AUTO_INCREMENT_ID, 0) < largest)
        store_.SetInt(AUTO_INCREMENT_ID, largest);
}

// Does not return null: a missing, unreadable or damaged file, or one with another root element,
// gives a new empty root. Callers rely on this and use the result without a check.
std::unique_ptr<XmlElement> DataBaseManager::ReadDocument() {
    std::error_code ec;
    if (!std::filesystem::exists(chatDBFile_, ec))
        return NewRoot();
    std::unique_ptr<XmlElement> root;
    try {
        root = ParseDocument(files::ReadAll(chatDBFile_));
    } catch (const std::exception&) {
        root.reset();
    }
    if (root && root->Name() == Name(ROOT))
        return root;
    // Moving the file aside keeps its contents, because the next WriteDocument replaces the file
    // as a whole. If the move fails, the caller still gets an empty root.
    try {
        const auto aside = files::MoveAside(chatDBFile_);
        Log::Errorf("chat store: ChatDB.xml is damaged; moved it aside as {} and started afresh",
                    aside.filename().string());
    } catch (const std::exception&) {
        Log::Error(
            "chat store: ChatDB.xml is damaged and could not be moved aside; started afresh");
    }
    return NewRoot();
}

// Builds the declaration and the printed tree in one string first, so the file is replaced by a
// single call. An exception from that call goes on to the caller; of the callers here, only
// LoadChatDataBase catches it.
void DataBaseManager::WriteDocument(const XmlElement& root) {
    std::string text(DECLARATION);
    text += '\n';
    XmlPrinter::PrintXml(text, root);
    files::WriteAllAtomic(chatDBFile_, text);
}

std::string DataBaseManager::getAutoIncreamentedId() {
    // A file or store may hold the largest id already: the counter stays
    // there rather than wrapping past it (the overflow is undefined).
    const std::int32_t current = store_.GetInt(AUTO_INCREMENT_ID, 0);
    const std::int32_t next =
        current < std::numeric_limits<std::int32_t>::max() ? current + 1 : current;
    // AddChatItem writes the message after this, so a failed write still uses up the id. That
    // leaves a gap in the numbering, which no code here minds.
    store_.SetInt(AUTO_INCREMENT_ID, next);
    return std::to_string(next);
}

std::string DataBaseManager::AddChatItem(const GameMessageStruct& message) {
    auto root = ReadDocument();
    auto item = std::make_unique<XmlElement>(QItem());
    const std::string id = getAutoIncreamentedId();
    item->AddAttr(QId(), id);
    item->AddAttr(QReceiver(), message.m_receiver);
    item->AddAttr(QSender(), message.m_sender);
    // Has to stay the first child added, because ReadFlag and ReadFlagText find the flag by
    // position and not by name.
    item->AddElement(TextElement(COLOUMN_STATUS_READ, message.m_read ? "True" : "False"));
    item->AddElement(TextElement(COLUMN_FRIEND_NAME, message.m_playerName));
    item->AddElement(TextElement(COLUMN_MESSAGE, message.m_message));
    item->AddElement(TextElement(COLUMN_MESSAGE_TYPE, TypeName(message.m_type)));
    // New items go after the existing ones, so GetMessages and getUnreadMessage return the oldest
    // message first.
    root->AddElement(std::move(item));
    WriteDocument(*root);
    return id;
}

GameMessageStruct DataBaseManager::ReadRecord(const XmlElement& item) {
    GameMessageStruct record;
    record.m_sender = item.Attr(QSender());
    record.m_receiver = item.Attr(QReceiver());
    record.m_key = item.Attr(QId());
    for (const XmlElement* child = item.FirstElement(); child; child = child->NextElement()) {
        const std::string& name = child->Name().LocalPart();
        if (name == COLUMN_MESSAGE) {
            record.m_message = child->BodyText();
        } else if (name == COLUMN_FRIEND_NAME) {
            record.m_playerName = child->BodyText();
        } else if (name == COLUMN_MESSAGE_TYPE) {
            const std::string_view type = child->BodyText();
            // A text that matches none of the three leaves m_type as a new GameMessageStruct has
            // it.
            if (type == "SENT_MSG") {
                record.m_type = GameMessageType::SENT_MSG;
            } else if (type == "RECEIVED_MSG") {
                record.m_type = GameMessageType::RECEIVED_MSG;
            } else if (type == "TABLE_INFO_MSG") {
                record.m_type = GameMessageType::TABLE_INFO_MSG;
            }
        }
    }
    return record;
}

std::vector<GameMessageStruct> DataBaseManager::GetMessages(std::string_view account,
                                                            std::string_view other) {
    std::vector<GameMessageStruct> out;
    auto root = ReadDocument();
    for (const XmlElement* item = root->FirstNamed(QItem()); item;
         item = item->NextNamed(QItem())) {
        const std::string_view to = item->Attr(QReceiver());
        const std::string_view from = item->Attr(QSender());
        // Both directions of a conversation match: for account ann and other bob, items from ann
        // to bob and from bob to ann are returned, but not one from ann to carl.
        if ((to == account && from == other) || (to == other && from == account)) {
            out.push_back(ReadRecord(*item));
        }
    }
    return out;
}

std::vector<GameMessageStruct> DataBaseManager::getUnreadMessage(std::string_view account) {
    std::vector<GameMessageStruct> out;
    auto root = ReadDocument();
    for (const XmlElement* item = root->FirstNamed(QItem()); item;
         item = item->NextNamed(QItem())) {
        // Anything but the exact text True counts as unread, so an item with no flag is listed
        // too.
        if (item->Attr(QReceiver()) == account && ReadFlagText(*item) != "True") {
            out.push_back(ReadRecord(*item));
        }
    }
    return out;
}

void DataBaseManager::markAllMessagesAsRead(std::string_view account) {
    auto root = ReadDocument();
    for (XmlElement* item = root->FirstNamed(QItem()); item; item = item->NextNamed(QItem())) {
        XmlElement* flag = ReadFlag(*item);
        if (flag && item->Attr(QReceiver()) == account)
            flag->SetBodyText("True");
    }
    // The file is written back whether or not an item matched, so even a call that changes nothing
    // costs a full rewrite.
    WriteDocument(*root);
}

void DataBaseManager::markMessagesAsRead(std::string_view account, std::string_view sender) {
    auto root = ReadDocument();
    for (XmlElement* item = root->FirstNamed(QItem()); item; item = item->NextNamed(QItem())) {
        XmlElement* flag = ReadFlag(*item);
        // Narrower than markAllMessagesAsRead: the sender has to match as well, and only the exact
        // text False is turned into True.
        if (flag && item->Attr(QReceiver()) == account && item->Attr(QSender()) == sender &&
            flag->BodyText() == "False") {
            flag->SetBodyText("True");
        }
    }
    WriteDocument(*root);
}

void DataBaseManager::markMessagesIdAsRead(std::string_view account, std::string_view id) {
    auto root = ReadDocument();
    for (XmlElement* item = root->FirstNamed(QItem()); item; item = item->NextNamed(QItem())) {
        if (item->Attr(QReceiver()) == account && item->Attr(QId()) == id) {
            if (XmlElement* flag = ReadFlag(*item))
                flag->SetBodyText("True");
            // The search ends at the first item with this receiver and id, whether or not it had a
            // flag to set.
            break;
        }
    }
    WriteDocument(*root);
}

}  // namespace mavrel
