#pragma once

#include "device/Event.h"
#include "records/FriendInfo.h"
#include "session/EngineRecords.h"
#include "session/EngineResultRecords.h"
#include "session/Status.h"
#include "xmpp/Jid.h"
#include "xmpp/XmppError.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/engine/XmppEngineTypes.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/events/GenericEventArgs.h"
#include "xmpp/events/LogEventArgs.h"
#include "xmpp/events/LoggedOutEventArgs.h"
#include "xmpp/events/MessageEventArgs.h"
#include "xmpp/events/NormalMessageEventArgs.h"
#include "xmpp/events/RosterEventArgs.h"
#include "xmpp/events/RosterOutType.h"
#include "xmpp/events/TypedEventArgs.h"
#include "xmpp/threads/MessageHandler.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

class MessageData;
class PhysicalSocketServer;
class TalkThread;
class XmlElement;
class XmppClient;
class XmppPump;
class XmppTask;

// The session engine: owns the network thread of the current login and its
// pump, client and socket; turns requests posted from any thread into tasks
// on that thread and publishes every result as an event raised there.
//
// Only one network thread ever lives: a new login first clears, stops and
// joins the previous one, whose pump, client and socket are destroyed on it.
// The pump and client are touched only on the network thread; what callers
// read (state, texts, flags, settings) is atomic or behind lock_.
class Jabber : public MessageHandler {
public:
    static constexpr std::int64_t kPollMs = 5'000;
    static constexpr std::int64_t kConnectingLimitMs = 15'000;
    static constexpr std::int64_t kLoggingInLimitMs = 30'000;

    explicit Jabber(XmppClientSettings settings);
    ~Jabber() override;
    Jabber(const Jabber&) = delete;
    Jabber& operator=(const Jabber&) = delete;

    // Life cycle; call from outside the network thread.
    void DoLogin();
    void DoLogout(bool actualLogout, bool pingMeBackFail);
    void SetDoLogout(bool logout) { dologout_ = logout; }
    void ClearJabber(bool reconnect);
    void SetServer(std::shared_ptr<TalkSocketAddress> server);
    // The settings the next login uses (the account fields change per login
    // type); a login under way keeps the ones it started with.
    void SetSettings(XmppClientSettings settings);

    virtual Jid getGameServer();

    XmppState GetJabberState() const { return jabberState_.load(); }
    std::string GetJabberStateString() const;
    Status GetJabberStatus() const;
    XmppClientSettings GetSettings() const;
    Jid GetMyJid() const;
    std::string GetMyUserName() const;
    bool GetDoLogout() const { return dologout_.load(); }

    // Every login is numbered, from 1; 0 before the first.
    std::uint64_t CurrentLogin() const { return login_.load(); }
    // The login an event raised on the calling thread belongs to: on a
    // network thread, the login of its connection, even after that
    // connection was retired; on any other thread, the current login.
    std::uint64_t RaisingLogin() const;
    bool GetPingMeBackFail() const { return pingMeBackFail_.load(); }

    // The text of a close reason; for a stream error the server's own text.
    static std::string strerror(XmppError err, const XmlElement* streamError = nullptr);

    // Requests: post to the network thread and return at once. Without a
    // network thread a request that has an error event raises it at once.
    void StartSinglePing();
    void SetPushToken(const std::string& token);
    // Waits until the network thread has handled the request.
    void ForceSetPushToken(const std::string& token);
    void SetVCard(const VCardInfoStrt& pVCardInfo);
    void GetVCard(const std::string& fbid, const std::string& filepath, const std::string& hash,
                  const std::string& domain);
    void SendMessage(const Jid& jid, const std::string& msg);
    void GetActiveTable();
    void RejoinActiveTable(const Jid& tableId, bool join, const std::string& platform);
    void GetPromotionalGames(const std::string& platform);
    void GetPdmsList();
    void SendPaymentReceiptToServer(const std::string& deviceId, const std::string& platform,
                                    const std::string& productId, const std::string& receipt,
                                    const std::string& version, const std::string& signature);
    void GetTournamentData();
    // Whether a login made a network thread that has not been retired.
    bool HasNetworkThread() const;

    // Runs the handler on the network thread and waits; false when there is
    // no network thread or it did not run.
    bool SendToNetworkThread(MessageHandler* handler, std::int32_t id = 0);

    void OnMessage(Message& pmsg) override;

    Event<Jabber*, const GenericEventArgs1<Jid>&> LoggedIn;
    Event<Jabber*, const LoggedOutEventArgs&> LoggedOut;
    Event<Jabber*, const EventArgs&> StateChange;
    // Roster, presence and gateway results: this client starts none of
    // their features, so nothing raises these yet; a subclass that does
    // raises them through the Signal operations below.
    Event<Jabber*, const EventArgs&> RosterError;
    Event<Jabber*, const TypedEventArgs<RosterOutType>&> RosterAddError;
    Event<Jabber*, const RosterUpdateEventArgs&> RosterUpdate;
    Event<Jabber*, const EventArgs&> EndBuddyList;
    Event<Jabber*, const TypedEventArgs<Status>&> StatusUpdate;
    Event<Jabber*, const MessageEventArgs&> MessageRecieved;
    Event<Jabber*, const NormalMessageEventArgs&> NormalMessageRecieved;
    Event<Jabber*, const TypedEventArgs<std::string>&> GatewatError;
    Event<Jabber*, const GenericEventArgs2<std::vector<FriendInfo>, bool>&> FriendsList;
    Event<Jabber*, const FriendVCardEventArgs&> VCardUpdated;
    Event<Jabber*, const FriendVCardEventArgs&> VCardError;
    Event<Jabber*, const GenericEventArgs1<std::string>&> SendFacebookPost;
    Event<Jabber*, const GenericEventArgs1<Jid>&> OnActiveTableRetrieved;
    Event<Jabber*, const GenericEventArgs1<std::string>&> OnActiveTableRetrieveError;
    Event<Jabber*, const GenericEventArgs2<Jid, bool>&> OnRejoinTableSuccess;
    Event<Jabber*, const GenericEventArgs3<Jid, bool, std::string>&> OnRejoinTableError;
    Event<Jabber*, const GenericEventArgs1<VCardInfoStrt>&> VCardSet;
    Event<Jabber*, const GenericEventArgs1<std::string>&> OnPaymentReceiptSuccess;
    Event<Jabber*, const GenericEventArgs3<std::string, std::string, std::string>&>
        OnPaymentReceiptError;
    Event<Jabber*, const GenericEventArgs1<std::vector<PromotionalGame>>&>
        OnPromotionalGamesSuccess;
    Event<Jabber*, const GenericEventArgs1<std::string>&> OnPromotionalGamesError;
    Event<Jabber*, const GenericEventArgs1<std::vector<GetPdmDataStruct>>&> OnGetPdmsListSuccess;
    Event<Jabber*, const GenericEventArgs1<std::string>&> OnGetPdmsListError;
    Event<Jabber*, const GenericEventArgs1<std::string>&> OnGetTournamentError;
    Event<Jabber*, const GenericEventArgs1<std::shared_ptr<TournamentStruct>>&>
        OnGetTournamentSuccess;

protected:
    // Network thread only: the current login's client, or nullptr.
    XmppClient* Client() const;

    // Stops and joins the network thread with its pump, client and socket.
    // A subclass calls it first in its own destructor: the network thread
    // calls the virtual handlers below, which must not run while the
    // subclass part is being destroyed.
    void Shutdown() { RetireThread(); }

    // Started when the stream opens; a subclass calls this first.
    virtual void InitListeners();
    void InitPresence();

    // The forced logout, under the names request tasks attach it by.
    void onTimeout() { ForceLogout(); }
    void OnPingmeBackFailed() { ForceLogout(); }
    void est_Error() { ForceLogout(); }

    virtual void FireActiveTableRetrieveSuccessEvent(const GenericEventArgs1<Jid>& e);
    virtual void FireActiveTableRetrieveErrorEvent(const GenericEventArgs1<std::string>& e);
    virtual void SignalVCardUpdated(const FriendVCardEventArgs& e);
    virtual void SignalVCardError(const FriendVCardEventArgs& e);
    virtual void SignalFriendsList(const GenericEventArgs2<std::vector<FriendInfo>, bool>& e);
    virtual void SignalOnVCardSet(const GenericEventArgs1<VCardInfoStrt>& e);
    virtual void SignalStatusUpdate(const TypedEventArgs<Status>& e);
    virtual void SignalMessageRecieved(const MessageEventArgs& e);
    virtual void SignalNormalMessageRecieved(const NormalMessageEventArgs& e);
    virtual void SignalRosterError(const EventArgs& e);
    virtual void SignalRosterUpdate(const RosterUpdateEventArgs& e);
    virtual void SignalRosterAddError(const TypedEventArgs<RosterOutType>& e);
    virtual void SignalEndBuddyList(const EventArgs& e);
    virtual void SignalLoggedOut(const LoggedOutEventArgs& e);
    virtual void SignalGatewatError(const TypedEventArgs<std::string>& e);
    void SignalLoggedIn(const Jid& jid);
    void SignalStateChange(const EventArgs& e);
    void FireRejoinTableSuccessEvent(const GenericEventArgs2<Jid, bool>& e);
    void FireRejoinTableErrorEvent(const GenericEventArgs3<Jid, bool, std::string>& e);
    void FireGetTournamentSuccessEvent(
        const GenericEventArgs1<std::shared_ptr<TournamentStruct>>& e);
    void FireGetTournamentErrorEvent(const GenericEventArgs1<std::string>& e);
    void FirePromotionalGameSuccessEvent(const GenericEventArgs1<std::vector<PromotionalGame>>& e);
    void FirePromotionalGameErrorEvent(const GenericEventArgs1<std::string>& e);
    void FireGetPdmsSuccessEvent(const GenericEventArgs1<std::vector<GetPdmDataStruct>>& e);
    void FireGetPdmsErrorEvent(const GenericEventArgs1<std::string>& e);

    // Posts to the current network thread; false when there is none.
    bool Post(std::int32_t id, std::shared_ptr<MessageData> data = nullptr);

private:
    class Subscriptions;
    enum class ProtocolListener { FriendsInfo, FacebookPost };

    bool OnNetworkThread() const;
    // Starts a listener of the protocol layer; nothing when it is not built.
    void StartProtocolListener(ProtocolListener which);

    void RetireThread();
    void OnLogin();
    void OnPoll();
    void OnLogout();
    void OnClear();
    void ForceLogout();
    void OnStateChange(XmppState state);
    void DecideClose(XmppState previous);
    void SetStateString(std::string text);

    // Requests handled on the network thread.
    void HandleStartPing();
    void HandleSetDeviceToken(const Message& msg);
    void HandleSendMessage(const Message& msg);
    // Starts the protocol layer's task for the request; false when that
    // task is not built or refused the request.
    bool HandleProtocolRequest(const Message& msg);

    // Raises the error event of a request that could not run.
    void FailRequest(std::int32_t id, const MessageData* data);

    std::atomic<bool> dologout_{false};
    std::atomic<bool> pingMeBackFail_{false};
    std::atomic<XmppState> jabberState_{STATE_NONE};
    std::atomic<std::uint64_t> login_{0};

    // Serialises logins and clears from several callers.
    std::mutex lifeLock_;

    mutable std::mutex lock_;
    XmppClientSettings iSettings_;
    std::shared_ptr<TalkThread> iMainThread_;
    // The socket server of the current network thread, one per login.
    std::shared_ptr<PhysicalSocketServer> iSocketServer_;
    // Each living network thread with its login; a retired one stays until
    // it has ended, so what it raises while it is torn down keeps its login.
    std::vector<std::pair<const TalkThread*, std::uint64_t>> threadLogins_;
    std::string jabberStateString_ = "Offline";
    Status jabberStatus_;
    std::shared_ptr<TalkSocketAddress> address_;

    // Network thread only.
    std::unique_ptr<XmppPump> iPump_;
    std::unique_ptr<Subscriptions> subs_;
    // Set while a retired connection is torn down: its tasks' failures force
    // no logout.
    bool clearing_ = false;
};

}  // namespace mavrel
