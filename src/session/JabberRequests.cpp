#include "device/Log.h"
#include "session/DeviceTokenTask.h"
#include "session/GenericMessage.h"
#include "session/Jabber.h"
#include "session/JabberMessageType.h"
#include "session/MessageOutTask.h"
#include "session/PingOutTask.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/threads/TalkThread.h"

namespace mavrel {

namespace {

using Receipt =
    GenericMessage6<std::string, std::string, std::string, std::string, std::string, std::string>;
using Rejoin = GenericMessage3<Jid, bool, std::string>;

const char* const kPdmsError = "Error in retrieving Pdms..!!";
const char* const kTournamentError = "Error occured while getting tournament details";
const char* const kReceiptError = "Payment receipt error";

}  // namespace

void Jabber::StartSinglePing() {
    Post(MSG_STARTPING);
}

void Jabber::SetPushToken(const std::string& token) {
    Post(MSG_SETDEVICETOKEN, std::make_shared<TypedMessageData<std::string>>(token));
}

void Jabber::ForceSetPushToken(const std::string& token) {
    std::shared_ptr<TalkThread> thread;
    {
        std::lock_guard guard(lock_);
        thread = iMainThread_;
    }
    if (!thread)
        return;
    auto data = std::make_shared<TypedMessageData<std::string>>(token);
    if (thread->IsCurrent()) {
        Message msg(this, MSG_SETDEVICETOKEN, data);
        OnMessage(msg);
        return;
    }
    thread->Send(this, MSG_SETDEVICETOKEN, data);
}

void Jabber::SetVCard(const VCardInfoStrt& pVCardInfo) {
    auto data = std::make_shared<TypedMessageData<VCardInfoStrt>>(pVCardInfo);
    if (!Post(MSG_SET_VCARD, data))
        FailRequest(MSG_SET_VCARD, data.get());
}

void Jabber::GetVCard(const std::string& fbid, const std::string& filepath, const std::string& hash,
                      const std::string& domain) {
    GenericStrt request;
    request.m_str1 = fbid;
    request.m_str2 = filepath;
    request.m_str3 = hash;
    request.m_str4 = domain;
    auto data = std::make_shared<TypedMessageData<GenericStrt>>(std::move(request));
    if (!Post(MSG_GET_VCARD, data))
        FailRequest(MSG_GET_VCARD, data.get());
}

void Jabber::SendMessage(const Jid& jid, const std::string& msg) {
    Post(MSG_SEND_MESSAGE,
         std::make_shared<TypedMessageData<MessageSend>>(MessageSend{jid, msg, ""}));
}

void Jabber::GetActiveTable() {
    if (!Post(MSG_GET_ACTIVE_TABLE))
        FailRequest(MSG_GET_ACTIVE_TABLE, nullptr);
}

void Jabber::RejoinActiveTable(const Jid& tableId, bool join, const std::string& platform) {
    auto data = std::make_shared<Rejoin>(tableId, join, platform);
    if (!Post(MSG_REJOIN_TABLE, data))
        FailRequest(MSG_REJOIN_TABLE, data.get());
}

void Jabber::GetPromotionalGames(const std::string& platform) {
    auto data = std::make_shared<GenericMessage1<std::string>>(platform);
    if (!Post(MSG_GET_PROMOTIONAL_GAMES, data))
        FailRequest(MSG_GET_PROMOTIONAL_GAMES, data.get());
}

void Jabber::GetPdmsList() {
    if (!Post(MSG_GET_PDMS))
        FailRequest(MSG_GET_PDMS, nullptr);
}

void Jabber::SendPaymentReceiptToServer(const std::string& deviceId, const std::string& platform,
                                        const std::string& productId, const std::string& receipt,
                                        const std::string& version, const std::string& signature) {
    auto data =
        std::make_shared<Receipt>(deviceId, platform, productId, receipt, version, signature);
    if (!Post(MSG_PAYMENT_RECEIPT, data))
        FailRequest(MSG_PAYMENT_RECEIPT, data.get());
}

void Jabber::GetTournamentData() {
    if (!Post(MSG_GET_TOURNAMENT))
        FailRequest(MSG_GET_TOURNAMENT, nullptr);
}

void Jabber::FailRequest(std::int32_t id, const MessageData* data) {
    switch (id) {
        case MSG_SET_VCARD:
            if (auto* d = dynamic_cast<const TypedMessageData<VCardInfoStrt>*>(data)) {
                FriendVCardEventArgs e;
                e.FBId = d->data().m_id;
                e.Hash = d->data().m_hash;
                e.FileName = d->data().m_imagePath;
                SignalVCardError(e);
            }
            break;
        case MSG_GET_VCARD:
            if (auto* d = dynamic_cast<const TypedMessageData<GenericStrt>*>(data)) {
                FriendVCardEventArgs e;
                e.FBId = d->data().m_str1;
                e.FileName = d->data().m_str2;
                e.Hash = d->data().m_str3;
                SignalVCardError(e);
            }
            break;
        case MSG_GET_ACTIVE_TABLE:
            FireActiveTableRetrieveErrorEvent(GenericEventArgs1<std::string>(""));
            break;
        case MSG_REJOIN_TABLE:
            if (auto* d = dynamic_cast<const Rejoin*>(data)) {
                FireRejoinTableErrorEvent(
                    GenericEventArgs3<Jid, bool, std::string>(d->Data(), d->Data2(), ""));
            }
            break;
        case MSG_GET_PROMOTIONAL_GAMES:
            FirePromotionalGameErrorEvent(GenericEventArgs1<std::string>(""));
            break;
        case MSG_GET_PDMS:
            FireGetPdmsErrorEvent(GenericEventArgs1<std::string>(kPdmsError));
            break;
        case MSG_PAYMENT_RECEIPT:
            if (auto* d = dynamic_cast<const Receipt*>(data)) {
                OnPaymentReceiptError.Raise(
                    this, GenericEventArgs3<std::string, std::string, std::string>(
                              d->Data3(), kReceiptError, ""));
            }
            break;
        case MSG_GET_TOURNAMENT:
            FireGetTournamentErrorEvent(GenericEventArgs1<std::string>(kTournamentError));
            break;
        default:
            break;
    }
}

void Jabber::OnMessage(Message& pmsg) {
    switch (pmsg.messageID) {
        case MSG_LOGIN:
            OnLogin();
            return;
        case MSG_CLEAR:
            OnClear();
            return;
        case MSG_LOGOUT:
            OnLogout();
            return;
        case MSG_POLL:
            OnPoll();
            return;
        case MSG_CONNECTING_TIMER:
        case MSG_LOGGINGIN_TIMER:
            ForceLogout();
            return;
        case MSG_STARTPING:
            HandleStartPing();
            return;
        case MSG_SETDEVICETOKEN:
            HandleSetDeviceToken(pmsg);
            return;
        case MSG_SEND_MESSAGE:
            HandleSendMessage(pmsg);
            return;
        case MSG_SET_VCARD:
        case MSG_GET_VCARD:
        case MSG_GET_ACTIVE_TABLE:
        case MSG_REJOIN_TABLE:
        case MSG_GET_PROMOTIONAL_GAMES:
        case MSG_GET_PDMS:
        case MSG_PAYMENT_RECEIPT:
        case MSG_GET_TOURNAMENT:
            // Without a connection the request cannot be sent: say so now.
            if (Client() == nullptr || jabberState_ == STATE_CLOSED || !HandleProtocolRequest(pmsg))
                FailRequest(pmsg.messageID, pmsg.pdata.get());
            return;
        default:
            return;
    }
}

void Jabber::HandleStartPing() {
    XmppClient* client = Client();
    if (client == nullptr)
        return;
    auto ping = std::make_shared<PingOutTask>(client);
    ping->Error.Add([this](PingOutTask*, const EventArgs&) { OnPingmeBackFailed(); });
    ping->Send();
    ping->Start();
}

void Jabber::HandleSetDeviceToken(const Message& msg) {
    XmppClient* client = Client();
    auto* data = msg.DataAs<TypedMessageData<std::string>>();
    if (client == nullptr || data == nullptr)
        return;
    auto task = std::make_shared<DeviceTokenTask>(client);
    // The outcome is not reported: the token goes again at the next login.
    task->DeviceTokenSuccess.Add([](DeviceTokenTask*, const EventArgs&) {});
    task->DeviceTokenError.Add([](DeviceTokenTask*, const EventArgs&) {});
    task->SendDeviceToken(data->data());
    task->Start();
}

void Jabber::HandleSendMessage(const Message& msg) {
    XmppClient* client = Client();
    auto* data = msg.DataAs<TypedMessageData<MessageSend>>();
    if (client == nullptr || data == nullptr)
        return;
    auto task = std::make_shared<MessageOutTask>(client);
    task->Timeout.Add([this](Task*, const EventArgs&) { OnPingmeBackFailed(); });
    task->Send(data->data().jid, data->data().str);
    task->Start();
}

}  // namespace mavrel
