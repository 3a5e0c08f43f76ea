// Private chat and the local chat store, and table invitations from friends.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/WholeNumber.h"
#include "core/format/TimeParser.h"
#include "device/Log.h"

#include <algorithm>

namespace mavrel {

using C = CallbackMessages;

namespace {

constexpr std::string_view kInvitationHeading = "INVITATION";

// Both the pushed invitation and the fetched list build their dialog text here, so the two read
// alike.
std::string InvitationText(const std::string& name) {
    return name + " has Challenged you for a battle !";
}

}  // namespace

// Empty text or a missing client ends the call quietly: nothing is queued and the caller is not
// told.
void MainApp::SendChatMessage(const Jid& jid, const std::string& msg) {
    if (!msg.empty() && m_jabber)
        m_jabber->SendMessage(jid, msg);
}

namespace {

// The current user's bare address text, or "" when there is none.
std::string Account(const std::shared_ptr<CurrentUser>& user) {
    // The user and his address can each be absent, so both are tested before the address is read.
    // The callers below take an empty result as "nobody logged in" and leave the database alone.
    if (!user || !user->FriendJid())
        return {};
    // The bare form leaves out the resource, so user@host/phone and user@host/tablet give the same
    // account text and share one history.
    return user->FriendJid()->BareJid().Str();
}

}  // namespace

// An empty list can mean no stored messages, no user or no database; the caller cannot tell these
// apart.
std::vector<GameMessageStruct> MainApp::getAllChatMessages(const std::string& friendJid) {
    const std::string account = Account(m_currentUser);
    if (account.empty() || !m_databaseManager)
        return {};
    return m_databaseManager->GetMessages(account, friendJid);
}

std::vector<GameMessageStruct> MainApp::getUnreadMessage() {
    const std::string account = Account(m_currentUser);
    if (account.empty() || !m_databaseManager)
        return {};
    return m_databaseManager->getUnreadMessage(account);
}

void MainApp::markMessagesFromFriendAsRead(const std::string& senderJid) {
    const std::string account = Account(m_currentUser);
    if (!account.empty() && m_databaseManager)
        m_databaseManager->markMessagesAsRead(account, senderJid);
}

void MainApp::markMessagesIdAsRead(const std::string& messageID) {
    const std::string account = Account(m_currentUser);
    if (!account.empty() && m_databaseManager)
        m_databaseManager->markMessagesIdAsRead(account, messageID);
}

void MainApp::markAllMessagesAsRead() {
    const std::string account = Account(m_currentUser);
    if (!account.empty() && m_databaseManager)
        m_databaseManager->markAllMessagesAsRead(account);
}

// The account only decides whether anything is stored. It is not written into the record, so the
// caller has to pass the user's own address as sender or receiver.
void MainApp::addChatToDataBase(const std::string& sender, const std::string& receiver,
                                const std::string& playerName, GameMessageType type,
                                const std::string& msg, bool read) {
    if (Account(m_currentUser).empty() || !m_databaseManager)
        return;
    GameMessageStruct record;
    record.m_sender = sender;
    record.m_receiver = receiver;
    record.m_playerName = playerName;
    record.m_type = type;
    record.m_message = msg;
    record.m_read = read;
    // The key is known only once the row is added. It is filled in before the event below, so
    // subscribers get the complete record. Only received messages raise the event; others are
    // stored quietly.
    record.m_key = m_databaseManager->AddChatItem(record);
    if (type == GameMessageType::RECEIVED_MSG)
        onChatDataBaseUpdated.Raise(record);
}

void MainApp::HandleMessageReceived(const CallbackValues& v) {
    const auto& m = v.At<MessageEventArgs>(1);
    auto* hub = Hub();
    // Private chat is taken only from friends and from the players of the
    // running table (a public match's opponent is seldom a friend).
    if (m.type == CHAT_MESSAGE && !m_friendStore.GetFriendByJabberId(m.jid.BareJid().Str()) &&
        !(hub != nullptr && hub->isTablePlayer(m.jid))) {
        // Only CHAT_MESSAGE can end here; other types pass whoever sent them. The log line names
        // neither the sender nor the text.
        Log::Info(
            "chat: a message from someone who is neither a friend nor at the table is dropped");
        return;
    }
    if (hub != nullptr)
        hub->OnMessageReceived(m.jid, m.text, m.type, m.delayed);
}

// Returns true when this call made the request or queued its error, false when the list had
// already been asked for.
bool MainApp::GetGameInvitationsList() {
    if (gotinvitationList_)
        return false;
    // Set before the connection is tested, so an attempt without a connection counts as the one
    // request too. That failure is reported through the queue, not by the return value.
    gotinvitationList_ = true;
    if (CanPost())
        m_jabber->getInvitationList();
    else
        Enqueue(C::MSG_INVITATION_LIST_ERROR, std::string("No Network Connection"));
    return true;
}

void MainApp::HandleFriendInvitationReceived(const CallbackValues& v) {
    const auto& tableId = v.At<std::string>(1);
    const auto& sender = v.At<std::string>(2);
    const auto& name = v.At<std::string>(3);
    const auto& stake = v.At<std::string>(4);
    const bool forDestroy = v.At<bool>(5);
    // The record holds nothing but the table address when it is compared, so a match means the
    // same table, whatever the sender or stake.
    auto record = std::make_shared<GameInvitationData>(Jid(tableId));
    auto same = [&record](const std::shared_ptr<GameInvitationData>& other) {
        return record->Equals(other.get());
    };
    auto& list = m_gameInvitationList;
    const auto found = std::find_if(list.begin(), list.end(), same);
    if (forDestroy) {
        // A withdrawal for a table that is not listed changes nothing, so the hub is not told
        // either.
        if (found == list.end())
            return;
        list.erase(found);
    } else {
        // The stake comes as text and is parsed before the list is touched: a bad one leaves an
        // earlier invitation for that table in place.
        const auto boot = WholeNumber<std::int64_t>(stake);
        if (!boot) {
            Log::Errorf("invitations: a stake that is not a number is ignored: {}", stake);
            return;
        }
        record->SetSender(Jid(sender));
        record->SetBootValue(*boot);
        record->SetTime(TimeParser::getCurrentTime() / 1000);
        const auto known = m_friendStore.GetFriendByJabberId(sender);
        // A friend is shown under the name held in the friend store; the name in the push serves
        // only for other senders.
        record->SetSenderName(known ? known->FriendName() : name);
        // A repeated push for the same table replaces the record and is
        // shown again: the sender asked again.
        if (found != list.end())
            list.erase(found);
        // Appending after the erase moves a repeated invitation to the end: tables A, B and then A
        // again leave B, A.
        list.push_back(record);
        if (auto* shell = Seam<Shell>::Instance())
            shell->showDialog(std::string(kInvitationHeading), InvitationText(record->SenderName()),
                              DialogType::INVITE, tableId, sender, "", {});
    }
    // Reached after an addition and after a removal, once the list is settled, so a hub that reads
    // it sees the new state.
    if (auto* hub = Hub())
        hub->onInvitationChanged(record->TableId().BareJid());
}

void MainApp::HandleFriendInvitationCancelReceived(const CallbackValues& v) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Request Cancelled", v.At<std::string>(1), DialogType::GENERAL);
}

void MainApp::HandleInvitationListRetrieved(const CallbackValues& v) {
    const auto& received = v.At<InvitationList>(1);
    // The list is asked for once per login, so it is appended whole; every
    // invitation held is then shown.
    for (const auto& record : received) {
        // Empty entries are left out here, because the loop below uses each record without a test.
        if (record)
            m_gameInvitationList.push_back(record);
    }
    for (const auto& record : m_gameInvitationList) {
        const auto sender = m_friendStore.GetFriendByJabberId(record->Sender().Str());
        // Without a known friend the record keeps the name it came with.
        record->SetSenderName(sender ? sender->FriendName() : record->SenderName());
        if (auto* shell = Seam<Shell>::Instance())
            shell->showDialog(std::string(kInvitationHeading), InvitationText(record->SenderName()),
                              DialogType::INVITE, record->TableId().Str(), "", "", {});
    }
    OnInvitationListRetrieveSuccess.Raise();
}

// The text is read only for its check: a missing or wrongly typed value throws before the event,
// which itself carries no text.
void MainApp::HandleInvitationListError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    OnInvitationListRetrieveError.Raise();
}

void MainApp::FireInvitePrivateTableSuccess(const CallbackValues&) {
    getPrivateInviteSuccess.Raise();
}

}  // namespace mavrel
