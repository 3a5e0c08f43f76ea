#pragma once

#include "app/CallbackMessages.h"
#include "app/CallbackQueue.h"
#include "app/CallbackValues.h"
#include "app/ControllerEvent.h"
#include "app/LoadingProgress.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/DataBaseManager.h"
#include "core/FriendStore.h"
#include "core/GuestAvatarData.h"
#include "core/timers/TimerEx.h"
#include "engine/Component.h"
#include "protocol/meta/GetPdmDataStruct.h"
#include "protocol/meta/TournamentStruct.h"
#include "records/SeatInfoStruct.h"
#include "records/TableData.h"
#include "session/ZolviGameJabber.h"
#include "xmpp/XmppError.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/threads/ThreadExceptionHandler.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

class KeyValueStore;
class TutorialFeed;
struct CallbackRow;
struct AcheivementDetailInfoStruct;
struct AdminMessageStruct;
struct CardCharacter;
struct CompleteAchievementInfoStruct;
struct ConsumeCharacterProductStruct;
struct ConsumeChestProductStruct;
struct GameStuffData;
struct GetArenaDetailStruct;
struct OpenChestTaskData;
struct PlayerTableInfo;
struct PurchaseCharacterErrorStruct;
struct PurchaseCoinFromGemsStruct;

enum FBLoginStatus { FB_LOGGED_IN = 0, FB_LOGGED_OUT = 1 };

// The application controller: the one bridge between the main thread's
// screens, shell and match hub and the game protocol client on the network
// thread. Requests go out through its methods; every reply and push comes
// back through its callback queue, one item per frame, to the handler its
// code names in CallbackTable. A component of the shell's long-lived object;
// one instance, reachable as MainApp::m_mainApp.
//
// Main thread only, except the enqueuers, which run on the thread that
// raises their event and only append to the queue.
class MainApp : public engine::Component, public CurrentSession, public ThreadExceptionHandler {
public:
    // `chatIds` keeps the chat store's id counter; it must outlive this.
    explicit MainApp(KeyValueStore& chatIds);
    ~MainApp() override;

    static inline MainApp* m_mainApp = nullptr;

    // Life cycle.
    void Initialize();
    // The start step; repeating it changes nothing but the tournament fields.
    void Start();
    void InitNetworkConfiguration();
    void InitJabber();
    // The pause notification: a resume dispatches, in order, what was queued
    // when it began, before it returns.
    void OnApplicationPause(bool pauseStatus);
    // The per-frame step: takes one queued item and runs its handler.
    void Step();

    // Engine callbacks.
    void OnCreate() override { Initialize(); }
    void OnStart() override { Start(); }
    void OnFrame() override { Step(); }
    void OnPause() override { OnApplicationPause(true); }
    void OnResume() override { OnApplicationPause(false); }

    // Queueing, from any thread.
    void BeginInvoke(std::vector<std::any> data);
    template <class... V>
    void Enqueue(CallbackMessages code, V... values) {
        BeginInvoke({std::any(code), std::any(std::move(values))...});
    }
    void HandleExceptionOnThread(const std::exception_ptr& e);
    // The network thread's caught exceptions, queued as MSG_EXCEPTION.
    void HandleExceptionOnThread(const std::string& threadName, const std::string& type,
                                 const std::string& message) override;
    void VcardFromTable(const std::string& FBId, const std::string& Url);
    std::size_t QueuedCount() const { return m_jabberMessagesQueue.Size(); }

    // The tutorial hooks: the tutorial subscribes the controller when it
    // starts and unsubscribes it when it is destroyed.
    void InitTutorialJabberEvent(TutorialFeed& tutorial);
    void UnSubscribeTutorialJabberEvent();

    // Login.
    void doLoginAsGuest(const std::string& name_, const std::string& image);
    void doLoginAsGuest();
    void DoLoginAsGoogle();
    void DoLogin();
    void updateUserAvtar(const std::string& name, const std::string& image);
    void getFeedFromServer();
    void SetPushToken();
    void ChangePushNotificationSetting(bool on);
    void GoogleSyncWithServer();
    void FbSyncWithServer(bool isLogOut);
    void handleSwitchAccountCase(bool UserResponse);
    void handleGoogleLogout(bool isLogOut);
    bool isFbLoggedIn() const { return FbLogin == FB_LOGGED_IN; }
    bool IsRetryingLogin() const { return m_loginRetryTimer.IsStarted(); }
    void GetInAppProductList();
    // Sign-in paths and settings the client itself has no caller of.
    void DoLoginAsGameCenter();
    void DoLoginAsFacebook();
    void GameCenterSyncWithServer();
    void SetServer(const std::string& server, std::uint16_t port);
    void SetLoggingInAsFacebook();
    void OnGetPermissionResult(const std::string& permissionResult);
    // Publishes the player's own profile for the Game Center sign-in.
    void setVcardForIos(const std::string& name);

    // Logout and network.
    void DoLogout(bool logout);
    void doDisconnect() { DoLogout(false); }
    void StartSinglePing();
    // The maintenance probe's answer: the text it downloaded, or none when
    // the download failed. Nothing starts the probe.
    void OnMaintainanceModeChecked(const std::optional<std::string>& text);
    void OnNetworkChange(const std::string& isNetworkAvail);
    bool ShowNetworkInCaseOfTaskTimeout();
    bool shouldSwtichToMainScene();

    // Table requests the shell makes at login.
    void RejoinTable(const Jid& table, bool join);

    // State predicates.
    bool IsLoggedIn() const;
    bool isLoggedOut() const;
    bool IsLoggingIn() const;
    bool isGuestLoggedIn() const;
    std::optional<Jid> MyId() const;
    bool IsMyId(const std::optional<Jid>& jid) const;
    XmppState GetJabberState() const;

    // Properties.
    std::shared_ptr<CurrentUser> GetCurrentUserPtr() const { return m_currentUser; }
    void SetCurrentUser(std::shared_ptr<CurrentUser> user);
    FriendStore& GetFriendStoreRef() { return m_friendStore; }
    ZolviGameJabber* GetJabber() const { return m_jabber.get(); }
    const XmppClientSettings& GetConfig() const { return m_config; }
    FBLoginStatus GetFbLogin() const { return FbLogin; }
    bool IsApplicationRunningInBackground() const { return isApplicationRunningInBackground_; }
    const std::vector<GetPdmDataStruct>& PdmList() const { return pdmList_; }
    std::shared_ptr<TournamentStruct> tournamentInfo() const { return tournamentInfo_; }
    const std::optional<Jid>& TableReceivedId() const { return tableReceivedId_; }
    bool IsActiveTableReceived() const { return isActiveTableReceived_; }
    // The shell marks it when the active-table reply named no table.
    void SetActiveTableReceived(bool received) { isActiveTableReceived_ = received; }
    const LoadingProgress& Loading() const { return loading_; }
    // Adds a loading step's share to the shell's bar, once per login.
    void AdvanceLoading(LoadingStep step);

    // CurrentSession.
    CurrentUser* GetCurrentUser() override { return m_currentUser.get(); }
    FriendStore* GetFriendStore() override { return &m_friendStore; }
    bool isCurrentUser(std::string_view address) override;

    // Events (main thread).
    ControllerEvent<XmppState> OnJabberStateChange;
    ControllerEvent<const std::optional<Jid>&> OnActiveTableRetrieveSuccess;
    ControllerEvent<const std::string&> OnActiveTableRetrieveError;
    ControllerEvent<const Jid&, bool> OnRejoinTableSuccess;
    ControllerEvent<const std::string&> OnRejoinTableError;
    ControllerEvent<> OnJoinPublicTableSuccess;
    ControllerEvent<const std::string&, bool, bool> OnJoinPublicTableError;
    ControllerEvent<const TableData&> OnCreatePrivateTableSuccess;
    ControllerEvent<const std::string&> OnCreateTableError;
    ControllerEvent<const std::string&, const std::string&> OnJoinTournamentTableSuccess;
    ControllerEvent<const std::string&> OnJoinTournamentTableError;
    ControllerEvent<const std::string&, const SeatInfoStruct&, bool>
        OnHandleTableSeatUpdateReceived;
    ControllerEvent<> OnHandleLeaveTableSuccess;
    ControllerEvent<> OnFbLoginResult;
    ControllerEvent<> getPrivateInviteSuccess;
    ControllerEvent<> OnInvitationListRetrieveError;
    ControllerEvent<> OnFriendListRetrieved;
    ControllerEvent<const FriendInfo&> OnFriendPresence;
    ControllerEvent<bool> OnNetworkStateChange;
    ControllerEvent<const std::string&> OnLeaderBoardError;
    ControllerEvent<const std::string&> OnAchieveCompError;
    ControllerEvent<const std::string&, std::int64_t> OnClaimAchieveSuccess;
    ControllerEvent<const std::string&> OnClaimAchieveError;
    ControllerEvent<const std::string&> OnUnlockingChestSuccess;
    ControllerEvent<const std::string&> OnGameStuffError;
    ControllerEvent<const std::string&, bool> OnHandlePurchaseChestError;
    ControllerEvent<> OnInMaintainanceMode;
    ControllerEvent<const std::string&> PropertyChanged;
    // Friends, chat, avatars and invitations.
    ControllerEvent<const std::string&, const std::vector<std::uint8_t>&> OnGetVcardSuccess;
    ControllerEvent<const GameMessageStruct&> onChatDataBaseUpdated;
    ControllerEvent<> OnInvitationListRetrieveSuccess;
    // Store and chests.
    ControllerEvent<const OpenChestTaskData&> OnOpenChestSuccess;
    ControllerEvent<const std::vector<CardCharacter>&> OnCharUnlock;
    ControllerEvent<const std::string&> OnUnlockSuccess;
    ControllerEvent<> OnProductsReceived;
    ControllerEvent<const std::string&> OnOfferBuyReceive;
    ControllerEvent<const ConsumeCharacterProductStruct&> OnHandlePurchaseCharacterSuccess;
    ControllerEvent<const PurchaseCharacterErrorStruct&> OnHandlePurchaseCharacterError;
    ControllerEvent<const PurchaseCoinFromGemsStruct&> OnHandlePurchaseCoinSuccess;
    ControllerEvent<const PurchaseCoinFromGemsStruct&> OnHandlePurchaseCoinError;
    ControllerEvent<const ConsumeChestProductStruct&> OnHandlePurchaseChestSuccess;
    // Leaderboard and wallet.
    ControllerEvent<const std::vector<std::shared_ptr<Friend>>&> OnLeaderBoardSuccess;
    ControllerEvent<const PlayerTableInfo&> OnLeaderBoardPlayerInfoRetrieved;
    ControllerEvent<const AdminMessageStruct&> OnAdminMsgReceived;
    ControllerEvent<> OnHandleCrownChestUpdate;
    ControllerEvent<bool> OnTournamentEnableChange;
    // Progress and content.
    ControllerEvent<const GameStuffData&> OnGameStuffSuccess;
    ControllerEvent<const std::vector<GetArenaDetailStruct>&> OnGetArenaSuccess;
    ControllerEvent<std::int32_t> OnArenaImageDownload;
    ControllerEvent<std::int32_t> OnMsgImageDownload;
    ControllerEvent<std::int32_t> OnRuleImageDownload;
    ControllerEvent<const std::vector<AcheivementDetailInfoStruct>&> OnAchieveCompSuccess;
    ControllerEvent<const std::vector<CompleteAchievementInfoStruct>&>
        OnAchievementCompleteReceived;

private:
    friend struct CallbackRow;
    friend class CallbackTable;

    using Handler = void (MainApp::*)(const CallbackValues&);

    void SubscribeEnqueuers();
    // The account fields of the connection settings, on the chat host.
    void SetAccount(const std::string& user, const std::string& pass, const std::string& authType);
    void Dispatch(const QueuedCallback& item);
    void ClearAfterLogout();
    void ShowRetryLoginPage();
    void ShowMainPage();
    void ShowLoginPage();
    void LogoutFinalClose(XmppError error, int subcode);
    void RaiseStateChange(XmppState state);

    // Handlers, one per code; each area's live in a file of its own.
    // Login and account linking (LoginHandlers.cpp).
    void HandleLoggedIn(const CallbackValues& v);
    void HandleGoogleAccountSyncSuccess(const CallbackValues& v);
    void HandleGoogleAccountSyncError(const CallbackValues& v);
    void HandleAssoFBSuccess(const CallbackValues& v);
    void HandleAssoFBError(const CallbackValues& v);
    // Logout and state (LogoutHandlers.cpp).
    void HandleStateChange(const CallbackValues& v);
    void HandleLoggedOut(const CallbackValues& v);
    // Friends, chat, vCards and invitations (FriendHandlers.cpp).
    void HandleMessageReceived(const CallbackValues& v);
    void HandleFriendList(const CallbackValues& v);
    void HandleFriendVCard(const CallbackValues& v);
    void HandleFriendVCardError(const CallbackValues& v);
    void HandleSetVCard(const CallbackValues& v);
    void HandleFriendInvitationReceived(const CallbackValues& v);
    void HandleFriendInvitationCancelReceived(const CallbackValues& v);
    void HandleInvitationListRetrieved(const CallbackValues& v);
    void HandleInvitationListError(const CallbackValues& v);
    void FireInvitePrivateTableSuccess(const CallbackValues& v);
    // Store, chests, purchases, leaderboard, wallet and promotions
    // (StoreHandlers.cpp).
    void HandleChestInfoSuccess(const CallbackValues& v);
    void ProcessOpenCharResult(const CallbackValues& v);
    void HandleOpenChestError(const CallbackValues& v);
    void HandleStartUnlockSuccess(const CallbackValues& v);
    void HandleInAppProducts(const CallbackValues& v);
    void HandleCharacterPurchaseSuccess(const CallbackValues& v);
    void HandleCharacterPurchaseError(const CallbackValues& v);
    void HandleChestPurchaseSuccess(const CallbackValues& v);
    void HandleChestPurchaseError(const CallbackValues& v);
    void HandleCoinPurchaseSuccess(const CallbackValues& v);
    void HandleCoinPurchaseError(const CallbackValues& v);
    void HandleWatchVedioError(const CallbackValues& v);
    void HandlePaymentSuccess(const CallbackValues& v);
    void HandlePaymentError(const CallbackValues& v);
    void HandleOfferReceived(const CallbackValues& v);
    void HandleLeaderBoardSuccess(const CallbackValues& v);
    void HandleLeaderBoardError(const CallbackValues& v);
    void HandleUpdateLB(const CallbackValues& v);
    void HandlePlayerLeaderBoardInfo(const CallbackValues& v);
    void HandlePlayerMoneyUpdate(const CallbackValues& v);
    void HandleAdminMessage(const CallbackValues& v);
    void HandlePdmsList(const CallbackValues& v);
    void HandlePdmsListError(const CallbackValues& v);
    void HandlePromotionGamesSuccess(const CallbackValues& v);
    void HandlePromotionGamesError(const CallbackValues& v);
    // Tables and matches (TableHandlers.cpp).
    void HandleActiveTableRetrieved(const CallbackValues& v);
    void FireOnActiveTableRetrieveError(const CallbackValues& v);
    void FireOnRejoinTableSuccess(const CallbackValues& v);
    void FireOnRejoinTableError(const CallbackValues& v);
    void FireOnJoinPublicTableError(const CallbackValues& v);
    void HandleCancelJoinTableSuccess(const CallbackValues& v);
    void HandleCancelJoinTableError(const CallbackValues& v);
    void HandleCreateTableSuccess(const CallbackValues& v);
    void HandleCreateTableError(const CallbackValues& v);
    void HandleJoinTournamentSuccess(const CallbackValues& v);
    void HandleJoinTournamentError(const CallbackValues& v);
    void HandleLeaderPlayerReceived(const CallbackValues& v);
    void HandlePlayerTurnReceived(const CallbackValues& v);
    void HandleTableInformationReceived(const CallbackValues& v);
    void HandleTableLeaveReceived(const CallbackValues& v);
    void HandleTableSeatUpdate(const CallbackValues& v);
    void HandleWinnerReceived(const CallbackValues& v);
    void HandlePlayerTurnUpdateReceived(const CallbackValues& v);
    void HandleTablePlayerMoneyUpdate(const CallbackValues& v);
    void HandlePlayerInfoSuccess(const CallbackValues& v);
    void HandlePlayerInfoError(const CallbackValues& v);
    void HandleLeaveTableSuccess(const CallbackValues& v);
    void HandleLeaveTableError(const CallbackValues& v);
    void HandleReplyInviteSuccess(const CallbackValues& v);
    void HandleReplyInviteError(const CallbackValues& v);
    void HandlePlayAgainReceived(const CallbackValues& v);
    void HandlePlayAgainSuccess(const CallbackValues& v);
    void HandlePlayAgainError(const CallbackValues& v);
    void HandleCancelRematchSuccess(const CallbackValues& v);
    void HandleCancelRematchError(const CallbackValues& v);
    void HandleRematchCancelled(const CallbackValues& v);
    // Battle messages (BattleHandlers.cpp).
    void HandlePlayerSpawnError(const CallbackValues& v);
    void HandlePlayerSpawnSuccess(const CallbackValues& v);
    void HandlePlayerSaveError(const CallbackValues& v);
    void HandlePlayerSaveSuccess(const CallbackValues& v);
    void HandleCharacterDestroyedError(const CallbackValues& v);
    void HandleCharacterDestroyedSuccess(const CallbackValues& v);
    void HandleTimeSyncError(const CallbackValues& v);
    void HandleTimeSyncSuccess(const CallbackValues& v);
    void HandlePlayerSpawnReceived(const CallbackValues& v);
    void HandlePlayerSpellReceived(const CallbackValues& v);
    void HandlePlayerArenaChangedReceived(const CallbackValues& v);
    void HandleStartGameReceived(const CallbackValues& v);
    void HandleTimeSyncReceived(const CallbackValues& v);
    void HandleCardUpgradeSuccess(const CallbackValues& v);
    void HandleCardUpgradeError(const CallbackValues& v);
    void HandleBuySpellSuccess(const CallbackValues& v);
    void HandleBuySpellError(const CallbackValues& v);
    void HandleBuySaveCharSlotSuccess(const CallbackValues& v);
    void HandleBuySaveCharSlotError(const CallbackValues& v);
    void HandleSetCharacterToDefaultError(const CallbackValues& v);
    // Progress and content, tutorial steps and the dormant table game
    // (ContentHandlers.cpp).
    void HandleTournamentInfo(const CallbackValues& v);
    void HandleButtonOrderReceived(const CallbackValues& v);
    void HandleAchivementCompUpdate(const CallbackValues& v);
    void HandleAchieveCompError(const CallbackValues& v);
    void HandleAchieveCompSuccess(const CallbackValues& v);
    void HandleClaimAchieveSuccess(const CallbackValues& v);
    void HandleClaimAchieveError(const CallbackValues& v);
    void HandleLevelListSuccess(const CallbackValues& v);
    void HandleLevelListError(const CallbackValues& v);
    void HandleGetCharSuccess(const CallbackValues& v);
    void HandleGetArenaSuccess(const CallbackValues& v);
    void HandleGetGameStuffSuccess(const CallbackValues& v);
    void HandleGetGameStuffError(const CallbackValues& v);
    void HandleGetGameMessageSuccess(const CallbackValues& v);
    void HandleTutorialStep(const CallbackValues& v);
    void HandleTournamentSuccessReceived(const CallbackValues& v);
    void HandleTournamentErrorReceived(const CallbackValues& v);
    void HandleDormantTableGame(const CallbackValues& v);
    // The handlers whose bodies are empty: the values are type-tested by
    // reading them, nothing changes.
    void HandleNothing(const CallbackValues& v);

    XmppClientSettings m_config;
    bool configMade_ = false;
    std::unique_ptr<ZolviGameJabber> m_jabber;
    bool subscribed_ = false;

    CallbackQueue m_jabberMessagesQueue;
    // Bumped by every login; items of an earlier login are dropped at
    // dispatch, except that login's own logged-out item.
    std::atomic<std::uint64_t> login_{0};

    KeyValueStore& chatIds_;
    FriendStore m_friendStore;
    std::unique_ptr<DataBaseManager> m_databaseManager;
    TimerEx m_loginRetryTimer{2000};
    std::shared_ptr<CurrentUser> m_currentUser;
    std::optional<GuestAvatarData> guestAvatarData_;
    FBLoginStatus FbLogin = FB_LOGGED_OUT;
    bool m_isLoggingIn = false;
    bool firstlaunchDone = false;
    std::int32_t retryLoginCount = 0;
    bool isApplicationRunningInBackground_ = false;
    bool gotinvitationList_ = false;
    bool isTournamentEnabled = false;
    std::string tournamentDisableReason;
    std::optional<Jid> tableReceivedId_;
    bool isActiveTableReceived_ = false;
    std::vector<GetPdmDataStruct> pdmList_;
    std::shared_ptr<TournamentStruct> tournamentInfo_;
    LoadingProgress loading_;
    std::uint64_t vcardToken_ = 0;
    TutorialFeed* m_tutorialManager = nullptr;
    std::vector<std::uint64_t> tutorialTokens_;
    // The engine had closed for a failed ping or time-out at the last close.
    bool pingFailedAtClose_ = false;
};

}  // namespace mavrel
