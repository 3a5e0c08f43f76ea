#include "device/Log.h"
#include "session/GenericMessage.h"
#include "session/Jabber.h"
#include "session/JabberMessageType.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/threads/Message.h"

// The requests and listeners served by tasks of the protocol layer.
#include "protocol/match/ActiveTableGetTask.h"
#include "protocol/match/RejoinActiveTableTask.h"
#include "protocol/meta/FacebookPostListenerTask.h"
#include "protocol/meta/FriendsInfoTask.h"
#include "protocol/meta/FriendsVcardTask.h"
#include "protocol/meta/GamePromotionsTask.h"
#include "protocol/meta/GetPdmsTask.h"
#include "protocol/meta/GetTournamentTask.h"
#include "protocol/meta/PaymentReceiptTask.h"

namespace mavrel {

namespace {

bool Started(const std::shared_ptr<Task>& task, XmppReturnStatus built) {
    if (built != XMPP_RETURN_OK)
        return false;
    task->Start();
    return true;
}

}  // namespace

bool Jabber::HandleProtocolRequest(const Message& msg) {
    XmppClient* client = Client();
    auto onTimeoutHandler = [this](Task*, const EventArgs&) { onTimeout(); };
    auto pingFailHandler = [this](Task*, const EventArgs&) { OnPingmeBackFailed(); };
    switch (msg.messageID) {
        case MSG_SET_VCARD: {
            auto* data = msg.DataAs<TypedMessageData<VCardInfoStrt>>();
            if (data == nullptr)
                return false;
            auto task = std::make_shared<FriendsVcardTask>(client);
            task->VCardSet.Add(
                [this](Task*, const GenericEventArgs1<VCardInfoStrt>& e) { SignalOnVCardSet(e); });
            return Started(task, task->SetVcard(getGameServer(), data->data()));
        }
        case MSG_GET_VCARD: {
            auto* data = msg.DataAs<TypedMessageData<GenericStrt>>();
            if (data == nullptr)
                return false;
            const GenericStrt& r = data->data();
            Log::Debugf("jabber: vCard for file {}", r.m_str2);
            auto task = std::make_shared<FriendsVcardTask>(client);
            task->VCardUpdated.Add(
                [this](Task*, const FriendVCardEventArgs& e) { SignalVCardUpdated(e); });
            task->VCardError.Add(
                [this](Task*, const FriendVCardEventArgs& e) { SignalVCardError(e); });
            return Started(task,
                           task->SendGet(getGameServer(), r.m_str1, r.m_str2, r.m_str3, r.m_str4));
        }
        case MSG_GET_ACTIVE_TABLE: {
            const Jid server = getGameServer();
            auto task = std::make_shared<ActiveTableGetTask>(client);
            task->Timeout.Add(onTimeoutHandler);
            task->OnActiveTableRetrieved.Add([this](Task*, const GenericEventArgs1<Jid>& e) {
                FireActiveTableRetrieveSuccessEvent(e);
            });
            task->OnActiveTableRetrieveError.Add(
                [this](Task*, const GenericEventArgs1<std::string>& e) {
                    FireActiveTableRetrieveErrorEvent(e);
                });
            return Started(task, task->GetActiveTables(server));
        }
        case MSG_REJOIN_TABLE: {
            auto* data = msg.DataAs<GenericMessage3<Jid, bool, std::string>>();
            if (data == nullptr)
                return false;
            auto task = std::make_shared<RejoinActiveTableTask>(client);
            task->Timeout.Add(onTimeoutHandler);
            task->OnRejoinTableSuccess.Add([this](Task*, const GenericEventArgs2<Jid, bool>& e) {
                FireRejoinTableSuccessEvent(e);
            });
            task->OnRejoinTableError.Add(
                [this](Task*, const GenericEventArgs3<Jid, bool, std::string>& e) {
                    FireRejoinTableErrorEvent(e);
                });
            return Started(task,
                           task->RejoinActiveTables(data->Data(), data->Data2(), data->Data3()));
        }
        case MSG_GET_PROMOTIONAL_GAMES: {
            auto* data = msg.DataAs<GenericMessage1<std::string>>();
            if (data == nullptr)
                return false;
            // The promotions live on the chat host, not on the game server.
            const Jid server(GetSettings().Host());
            auto task = std::make_shared<GamePromotionsTask>(client);
            const XmppReturnStatus built = task->GetPromotionalGames(server, data->Data());
            task->OnPromotionalGamesSuccess.Add(
                [this](Task*, const GenericEventArgs1<std::vector<PromotionalGame>>& e) {
                    FirePromotionalGameSuccessEvent(e);
                });
            task->OnPromotionalGamesError.Add(
                [this](Task*, const GenericEventArgs1<std::string>& e) {
                    FirePromotionalGameErrorEvent(e);
                });
            task->Timeout.Add(pingFailHandler);
            return Started(task, built);
        }
        case MSG_GET_PDMS: {
            auto task = std::make_shared<GetPdmsTask>(client);
            const XmppReturnStatus built = task->GetPdms(getGameServer());
            task->OnGetPdmsSuccess.Add(
                [this](Task*, const GenericEventArgs1<std::vector<GetPdmDataStruct>>& e) {
                    FireGetPdmsSuccessEvent(e);
                });
            task->OnGetPdmsError.Add([this](Task*, const GenericEventArgs1<std::string>& e) {
                FireGetPdmsErrorEvent(e);
            });
            task->Timeout.Add(pingFailHandler);
            return Started(task, built);
        }
        case MSG_PAYMENT_RECEIPT: {
            auto* data = msg.DataAs<GenericMessage6<std::string, std::string, std::string,
                                                    std::string, std::string, std::string>>();
            if (data == nullptr)
                return false;
            auto task = std::make_shared<PaymentReceiptTask>(client);
            task->Timeout.Add(onTimeoutHandler);
            task->OnPaymentReceiptSuccess.Add(
                [this](Task*, const GenericEventArgs1<std::string>& e) {
                    OnPaymentReceiptSuccess.Raise(this, e);
                });
            task->OnPaymentReceiptError.Add(
                [this](Task*, const GenericEventArgs3<std::string, std::string, std::string>& e) {
                    OnPaymentReceiptError.Raise(this, e);
                });
            return Started(task, task->SendPaymentReceipt(
                                     XmppConstants::JID_EMPTY, data->Data(), data->Data2(),
                                     data->Data3(), data->Data4(), data->Data5(), data->Data6()));
        }
        case MSG_GET_TOURNAMENT: {
            const Jid server = getGameServer();
            auto task = std::make_shared<GetTournamentTask>(client);
            task->Timeout.Add(onTimeoutHandler);
            task->OnGetTournamentSuccess.Add(
                [this](Task*, const GenericEventArgs1<std::shared_ptr<TournamentStruct>>& e) {
                    FireGetTournamentSuccessEvent(e);
                });
            task->OnGetTournamentError.Add([this](Task*, const GenericEventArgs1<std::string>& e) {
                FireGetTournamentErrorEvent(e);
            });
            return Started(task, task->getTournamentInfo(server));
        }
        default:
            Log::Errorf("jabber: request {} has no protocol task", msg.messageID);
            return false;
    }
}

void Jabber::StartProtocolListener(ProtocolListener which) {
    XmppClient* client = Client();
    switch (which) {
        case ProtocolListener::FriendsInfo: {
            auto task = std::make_shared<FriendsInfoTask>(client);
            task->FriendsList.Add(
                [this](Task*, const GenericEventArgs2<std::vector<FriendInfo>, bool>& e) {
                    SignalFriendsList(e);
                });
            task->Start();
            break;
        }
        case ProtocolListener::FacebookPost: {
            auto task = std::make_shared<FacebookPostListenerTask>(client);
            task->OnFbPostRequest.Add([this](Task*, const GenericEventArgs1<std::string>& e) {
                SendFacebookPost.Raise(this, e);
            });
            task->Start();
            break;
        }
    }
}

}  // namespace mavrel
