#pragma once

#include "app/CallbackMessages.h"
#include "app/CallbackQueue.h"
#include "app/CallbackValues.h"
#include "app/ChatSenderFilter.h"
#include "app/ControllerEvent.h"
#include "app/LoadingProgress.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/DataBaseManager.h"
#include "core/FriendStore.h"
#include "core/GuestAvatarData.h"
#include "core/timers/TimerEx.h"
#include "device/Clock.h"
#include "engine/Component.h"
#include "engine/Texture.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "protocol/meta/GetPdmDataStruct.h"
#include "protocol/meta/GiftStoreRecords.h"
#include "protocol/meta/StoreRecords.h"
#include "protocol/meta/TournamentStruct.h"
#include "records/CharacterDestroyedInfo.h"
#include "records/GameFeatureData.h"
#include "records/GameStuffData.h"
#include "records/InviteReply.h"
#include "records/SaveCharacterStruct.h"
#include "records/SeatInfoStruct.h"
#include "records/TableData.h"
#include "records/TrinkamRecords.h"
#include "records/VariationRecords.h"
#include "session/ZolviGameJabber.h"
#include "xmpp/XmppError.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/threads/ThreadExceptionHandler.h"

// The friends, store, leaderboard and content areas.
#include "app/PictureCache.h"
#include "protocol/meta/AchievementRecords.h"
#include "protocol/meta/ArenaRecords.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "protocol/meta/GameInvitationData.h"
#include "protocol/meta/InAppProductStruct.h"
#include "protocol/meta/OfferReceiveListener.h"
#include "protocol/meta/PromotionalGame.h"
#include "protocol/meta/PurchaseRecords.h"
#include "records/GameMessageStruct.h"
#include "records/GameStuffData.h"
#include "records/GetGameMessageStruct.h"
#include "records/LeaderboardItemInfo.h"
#include "records/PlayerInfoData.h"
#include "records/ZolviGameButtonsOrderStruct.h"
#include "session/VCardGetData.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <filesystem>

namespace mavrel {

class AppDelegate;
class KeyValueStore;
class MatchControllerAdapter;
class MatchHub;
class TutorialFeed;
class Tutorial;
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

    // Queueing, from any thread. An item belongs to the login it is
    // stamped with: the current one, unless the engine raised it for the
    // login of the connection it came on.
    void BeginInvoke(std::vector<std::any> data);
    void BeginInvoke(std::vector<std::any> data, std::uint64_t login);
    template <class... V>
    void Enqueue(CallbackMessages code, V... values) {
        BeginInvoke({std::any(code), std::any(std::move(values))...});
    }
    template <class... V>
    void EnqueueForLogin(std::uint64_t login, CallbackMessages code, V... values) {
        BeginInvoke({std::any(code), std::any(std::move(values))...}, login);
    }
    // The engine's number of the current login; 0 before the first.
    std::uint64_t CurrentLogin() const;
    void HandleExceptionOnThread(const std::exception_ptr& e);
    // The network thread's caught exceptions, queued as MSG_EXCEPTION.
    void HandleExceptionOnThread(const std::string& threadName, const std::string& type,
                                 const std::string& message) override;
    // A network loop's dispose message: queued as an exception item with no
    // exception, which the step drops like the others.
    void HandleDisposeOnThread(const std::string& threadName) override;
    void VcardFromTable(const std::string& FBId, const std::string& Url);
    std::size_t QueuedCount() const { return m_jabberMessagesQueue.Size(); }
    // The most callbacks that waited at once.
    std::size_t QueuedPeak() const { return m_jabberMessagesQueue.Peak(); }

    // The tutorial hooks: the tutorial subscribes the controller when it
    // starts and unsubscribes it when it is destroyed.
    void InitTutorialJabberEvent(TutorialFeed& tutorial);
    void UnSubscribeTutorialJabberEvent();
    // Whether the controller's tutorial subscriptions are that feed's.
    bool IsTutorialSubscribed(const TutorialFeed& tutorial) const {
        return m_tutorialManager == &tutorial;
    }
    // The scripted first battle made at the last login, with the game
    // settings' steps once they came; nullptr before the first login.
    Tutorial* TutorialManager() const { return tutorial_.get(); }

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
    // Links the logged-in guest to the Google account of this code. The
    // code and the account id are stored only once the server accepted the
    // link (or the player chose the Google account's progress), so a
    // refused link leaves the guest's next login a guest's.
    void GoogleSyncWithServer(const std::string& authCode, const std::string& accountId);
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
    // Platform entry points that take no action on this client.
    void ShowServer() {}
    void StartFacebookLoggingIn(const std::string& /*accessToken*/,
                                const std::string& /*expirationTime*/) {}
    void OnFacebookLogginInError() {}
    void CheckAndLockScreen() {}
    void RegisterForPushNotification() {}
    // Kept for the platform layer; nothing on this client reads it.
    void setIsWaitingForNetwork(bool waiting) { isWaitingForNetwork_ = waiting; }
    bool IsWaitingForNetwork() const { return isWaitingForNetwork_; }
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

    // Table and match requests. Each posts one request; one made while
    // logged out gets its error at once, through the queue, so no screen or
    // match model waits for a reply that cannot come.
    static constexpr std::string_view kNoConnection = "No Network Connection";
    // An empty table id asks for any table.
    void joinTable(const std::string& tableId, bool IsTournament_);
    void CreateZolviGamePrivateTable(TableData data);
    void CancelJoinTable();
    void leaveTable(const std::string& tableId);
    void RejoinTable(const Jid& table, bool join);
    void GetActiveTables();
    void JoinTournamentTable(const std::string& tournamentId_);
    void replyInviteToPrivateTable(InviteReply inviteReply);
    void InviteFriendToPrivateTable(const std::string& tableId, const std::string& frndList);
    void PlayAgain(const Jid& tableId);
    void cancelRematch(const std::string& tableId);
    void PlayerInfo(const Jid& tableId, const std::string& player);
    // The match hub: the controller's own, made at initialisation, unless a
    // test registered another.
    MatchHub* getAppDelegate() const;
    void fireOnGetCancelRematchSuccess();
    void fireOnGetCancelRematchError(const std::string& text);
    // The tournament the player joined takes a finished game's counts.
    void UpdateTournamentInfoAfterGame(std::int32_t winCount, std::int32_t loseCount);
    const std::string& JoinedTournamentId() const { return joinedTournamentId_; }

    // Battle messages of the match model, and the card requests.
    void sendPlayerSpawnData(const Jid& tableId, const PlayerSpawnInfo& spawnInfo_);
    void sendCharacterSavedData(const Jid& tableId, const SaveCharacterStruct& spawnInfo_);
    void sendTimeSyncData(const Jid& tableId, const std::string& timeDiffInfo_);
    void sendCharacterDestroyedData(const Jid& tableId,
                                    const CharacterDestroyedInfo& destroyedInfo_);
    void sendBuySpell(const Jid& tableId, std::int32_t diamondCost);
    void sendBuySaveCharSlot(const Jid& tableId, std::int32_t diamondCost);
    void sendUpgradeCharacterData(const std::string& characterId);
    void sendCharacterSetToDefault(const std::string& defaultCharStr);

    // The three-card table game, dealers, variations and the theme, gift and
    // dealer stores, which the client carries but never starts.
    void playerStandupFromTable(const std::string& tableId, bool now, std::int32_t set);
    void selectMySeatIndex(const std::string& tableId, const std::string& index);
    void seeMyZolviGameCards(const std::string& tableId);
    void PlayerBetset(const std::string& tableId, const std::string& bet);
    void gameShow(const std::string& tableId, const std::string& bet);
    void sideShow(const std::string& tableId, const std::string& bet);
    void sideShowReply(const ShowReplyData& data);
    void tipDealer(const std::string& tableId, const std::string& amount);
    void changeDealer(const std::string& tableId, const std::string& dealerCost,
                      std::int32_t index);
    void setGameChatAction(const std::string& tableId, const std::string& playerId,
                           const std::string& action);
    void JoinVariationTable();
    void SelectVariation(const std::string& tableId, const std::string& variation);
    void getDealerStoreHash();
    void GetThemeStoreHash();
    void GetThemeStoreItems(const std::string& themeHash);
    void getGiftsStoreHash();
    void getGiftsStoreItems(const std::string& giftsHash);
    void buyGiftItem(const SendGiftInfo& info);
    bool IsVirtualGiftsAvailable() const;
    void setDealerImageWidthHeight();
    bool createDealersBitmap() const { return false; }
    std::shared_ptr<engine::Texture> getGiftBitmap(std::int32_t index) const;
    void DestroyDealers();
    void DestroyGifts() {}
    void CreateGifts() {}
    void downloadDealersImage() {}
    void HandleVariationListSuccess(std::vector<Variation> list);
    void HandleVariationListError(const std::string&) {}
    void FireOnJoinVariationTableInfoSuccess();
    void FireOnJoinVariationTableInfoError(const std::string& text);
    const std::shared_ptr<VirtualThemeStore>& GetThemeStore() const { return ThemeStore; }
    const std::vector<Variation>& GetVariations() const { return Variations; }
    // The variation list once a list has come; nullptr before.
    const std::vector<Variation>* VariationList() const {
        return variationsReceived_ ? &Variations : nullptr;
    }

    // State predicates.
    bool IsLoggedIn() const;
    bool isLoggedOut() const;
    bool IsLoggingIn() const;
    bool isGuestLoggedIn() const;
    std::optional<Jid> MyId() const;
    bool IsMyId(const std::optional<Jid>& jid) const;
    XmppState GetJabberState() const;

    // Properties.
    // The controller itself, for code that wants the main thread's
    // dispatcher by that name.
    MainApp* Dispatcher() { return this; }
    // The advertising switches, at their defaults unless someone sets them.
    const GameFeatureData& gameFeatureAllowed() const { return gameFeatureAllowed_; }
    void SetGameFeatureAllowed(GameFeatureData data) { gameFeatureAllowed_ = std::move(data); }
    std::shared_ptr<CurrentUser> GetCurrentUserPtr() const { return m_currentUser; }
    void SetCurrentUser(std::shared_ptr<CurrentUser> user);
    FriendStore& GetFriendStoreRef() { return m_friendStore; }
    ZolviGameJabber* GetJabber() const { return m_jabber.get(); }
    const XmppClientSettings& GetConfig() const { return m_config; }
    FBLoginStatus GetFbLogin() const { return FbLogin; }
    // A fresh start of the login after a sign-in elsewhere: no retries
    // counted, no Facebook session.
    void ResetLoginRetryState() {
        retryLoginCount = 0;
        FbLogin = FB_LOGGED_OUT;
        LoginAskedByPlayer();
    }
    // The player pressed a button that logs in: that login goes at once,
    // whatever wait the last failed attempt set.
    void LoginAskedByPlayer();
    // A login is held until the wait after a failed attempt has passed.
    bool IsLoginHeld() const { return loginHeld_; }
    // When the held or next automatic login may go (steady ms); 0 at once.
    std::int64_t NextLoginAtMs() const { return nextLoginAtMs_; }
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

    // Friends, chat, avatars and invitations (FriendHandlers.cpp,
    // ChatInvitationHandlers.cpp).
    void SendChatMessage(const Jid& jid, const std::string& msg);
    std::vector<GameMessageStruct> getAllChatMessages(const std::string& friendJid);
    std::vector<GameMessageStruct> getUnreadMessage();
    void markMessagesFromFriendAsRead(const std::string& senderJid);
    void markMessagesIdAsRead(const std::string& messageID);
    void markAllMessagesAsRead();
    void addChatToDataBase(const std::string& sender, const std::string& receiver,
                           const std::string& playerName, GameMessageType type,
                           const std::string& msg, bool read);
    void updateChatInDataBase(const std::string&) {}
    void updateChatInDataBase(const std::string&, int) {}
    // Asks for the invitation list once per login; false afterwards.
    bool GetGameInvitationsList();
    const std::vector<std::shared_ptr<GameInvitationData>>& getGamesList() const {
        return m_gameInvitationList;
    }
    // The cached picture of a seated player, or none.
    std::optional<std::vector<std::uint8_t>> GetPlayerVCard(const std::string& id);
    bool isPicNeededDownload(const std::string& fbID, const std::string& hashNew);
    void downloadFacebookPicFromURL(const std::string& Url, const Jid& jidObj,
                                    const std::string& fileName, const std::string& hash,
                                    bool ifFileToBeSave = true,
                                    // false: fetched beside the vCard queue.
                                    bool ifVCardManagerToBeUpdated = true);
    // Asks Facebook for a friend's picture by the friend's id ("fb_" and the
    // Facebook id); a failed request is asked again after three seconds,
    // for as long as the controller lives.
    void downloadFacebookPicFromGraph(const std::string& facebookId, const std::string& hash);
    void updateUserGuestAvtar();
    bool updateImage() { return true; }
    // The avatar cache file of an address: the current user's own file
    // carries the account's prefix.
    std::filesystem::path AvatarFile(const std::string& address, bool ownFile) const;
    // The account prefix of the current user's own avatar file.
    std::string AvatarPrefix() const;
    PictureCache& Pictures() { return pictures_; }

    // Store, chests and purchases (StoreHandlers.cpp).
    void getChestInfo();
    void openChest(const std::string& chestId, const std::string& identifire);
    void UnlockChest(const std::string& chestId);
    void SendCharacterPurchase(const ConsumeCharacterProductStruct& info);
    void SendConvertGemsPurchase(const PurchaseCoinFromGemsStruct& info);
    void SendChestPurchase(const ConsumeChestProductStruct& info);
    void SendWatchVedio(const std::string& PlateForm, const std::string& Version);
    void SendPacketForVideo(AdEventType adEvent);
    void SendPaymentReceiptToServer(const std::string& productId, const std::string& receipt,
                                    const std::string& signature);
    void PurchaseTheme(const std::string& tableId, int index);
    void sendConsumeProductToServer() {}
    void CheckOwnedProducts() {}
    void FireCrownChestUpdate() { OnHandleCrownChestUpdate.Raise(); }
    void dowloadPromoImages(const std::vector<PromotionalGame>& games);
    const std::optional<ChestInfoTaskData>& ChestInfo() const { return m_chestInfo; }
    const std::optional<InAppProductStruct>& Products() const { return inAppProductStruct; }
    const std::string& UnlockedChestId() const { return m_chestId; }
    // The chest row played the fly-in of the win slot's new chest.
    void ClearChestAnimation(std::int32_t slot) {
        if (ChestSlot* chest = m_chestInfo ? m_chestInfo->Winner(slot) : nullptr)
            chest->isAnimationRequired = false;
    }
    // The crown chest was opened: its crowns start again from none, so that
    // the next refill does not show it ready.
    void ClearCrownsWon() {
        if (m_chestInfo)
            m_chestInfo->m_crownChestData.current = "0";
    }

    // Leaderboard, wallet push and server lists (LeaderboardHandlers.cpp).
    void getLeaderBoard(bool isForceRef);
    const std::vector<LeaderboardItemInfo>& getFBConnFrndList() const { return fbConnFrnd; }
    void getLeaderboardFriendTableInfo(const std::string& jabberId);
    void GetPdmsList();
    void UpdateApplicationTile() {}
    const PlayerInfoData& TournamentInfoData() const { return tournamentInfoData_; }

    // Progress and content (ContentHandlers.cpp).
    void getGameStuff();
    void getGameMessage();
    void getArenaDetails();
    void getCharacterDetails();
    void OnGetAchievementData();
    void GetTournamentList();
    void OnClaimAchievmant(const std::string& id);
    void notifyTutorialEnd();
    void endTutorial() { notifyTutorialEnd(); }
    const std::vector<AcheivementDetailInfoStruct>& getAchievementData() const {
        return AchievemenatData;
    }
    const std::vector<GetArenaDetailStruct>& getArenaDetail() const { return arenaDetail; }
    bool isApplicationRunningInBackground() const { return isApplicationRunningInBackground_; }
    void showNotification(const std::string&) {}
    void handleDataLoading() {}
    const std::optional<GameStuffData>& GameStuff() const { return m_gameStuffData; }
    const GetGameMessageStruct& GameMessages() const { return m_gameMessageData; }
    std::int32_t LastMessageId() const { return lastMszId; }
    // When the last game-message reply arrived; its messages' dates count
    // from then.
    Clock::WallTime GameMessagesReceivedAt() const { return gameMessagesReceivedAt_; }
    const std::vector<ZolviGameButtonsOrderStruct>& ButtonOrder() const { return buttonOrder_; }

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
    ControllerEvent<> OnCancelRematchSuccess;
    ControllerEvent<const std::string&> OnCancelRematchError;
    ControllerEvent<> OnJoinVariationTableInfoSuccess;
    ControllerEvent<const std::string&> OnJoinVariationTableInfoError;
    // The chest state, raised also when a result brings a chest.
    ControllerEvent<const ChestInfoTaskData&> OnChestInfoSuccess;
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
    // The match view's screen changes; nothing of ours raises them yet.
    ControllerEvent<> OnShowMainActivity;
    ControllerEvent<> OnShowLoginActivity;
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
    void HandleJoinTableSuccess(const CallbackValues& v);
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
    // The three-card table game, dealers and stores (DormantHandlers.cpp).
    void HandleBootReceived(const CallbackValues& v);
    void HandleSideShowReceived(const CallbackValues& v);
    void HandleSideShowReplyReceived(const CallbackValues& v);
    void HandleSideShowResultReceived(const CallbackValues& v);
    void HandleDealerMessage(const CallbackValues& v);
    void HandleChangeDealerReceived(const CallbackValues& v);
    void HandleTipDealerReceived(const CallbackValues& v);
    void HandleBuyGiftSuccess(const CallbackValues& v);
    void HandleReceivedGift(const CallbackValues& v);
    void HandleThemeStoreHashSuccess(const CallbackValues& v);
    void HandleThemeStoreItemsSuccess(const CallbackValues& v);
    void HandleBuyThemeSuccess(const CallbackValues& v);
    void HandleBuyThemeError(const CallbackValues& v);
    void HandleDealerStoreHash(const CallbackValues& v);
    void HandleGameChatActionSuccess(const CallbackValues& v);
    void HandleGameChatActionError(const CallbackValues& v);
    void HandleStandUpSuccess(const CallbackValues& v);
    void HandleStandUpError(const CallbackValues& v);
    void HandleCardsSeenSuccess(const CallbackValues& v);
    void HandleCardsSeenError(const CallbackValues& v);
    void HandleChooseIndexSuccess(const CallbackValues& v);
    void HandleSelectDesiredSeatError(const CallbackValues& v);
    void HandleShowSuccess(const CallbackValues& v);
    void HandleShowError(const CallbackValues& v);
    void HandleSideShowSuccess(const CallbackValues& v);
    void HandleSideShowError(const CallbackValues& v);
    void HandleSideShowReplySuccess(const CallbackValues& v);
    void HandleSideShowReplyError(const CallbackValues& v);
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

    // Helpers of the areas above.
    // False (and the error raised through its callback) when no network
    // thread exists, so nothing waits for an answer that cannot come.
    bool CanPost() const;
    void OnGetVCard(const VCardGetData& data);
    // `fromQueue`: the picture answers the vCard queue's outstanding fetch,
    // which it releases; a picture fetched beside the queue releases nothing.
    void HandleFriendPicture(const std::string& fbId, const std::string& hash,
                             const std::optional<std::vector<std::uint8_t>>& image,
                             bool fromQueue = true);
    void HandleFriendPresence(const FriendInfo& info);
    // Ends a failed picture download's fetch after a pause.
    engine::Routine EndFetchLater(std::string id, std::string hash);
    engine::Routine AskGraphAgainLater(std::string facebookId, std::string hash);
    void ShowFriendPicture(const FriendInfo& entry, bool own);
    void ApplyOpenedChest(OpenChestTaskData record);
    void ConsumePurchase(const std::string& productId);
    void ApplyLeaderBoard(const std::vector<LeaderboardItemInfo>& rows);
    // Empties what this login's replies filled, at logout.
    void ClearAreaCaches();
    enum class PictureKind { Arena, Message, Rule, Promotion };
    // Fetches the picture unless its file holds what the address names.
    void FetchContentPicture(PictureKind kind, const std::string& key, const std::string& url,
                             std::int32_t eventValue);

    XmppClientSettings m_config;
    bool configMade_ = false;
    std::unique_ptr<ZolviGameJabber> m_jabber;
    bool subscribed_ = false;

    // Items of an earlier login than CurrentLogin() are dropped at dispatch,
    // except that login's own logged-out item.
    CallbackQueue m_jabberMessagesQueue;
    // Lets the network thread drop a stranger's chat before it is queued.
    ChatSenderFilter chatSenders_;

    KeyValueStore& chatIds_;
    FriendStore m_friendStore;
    std::unique_ptr<DataBaseManager> m_databaseManager;
    TimerEx m_loginRetryTimer{2000};
    // The Google code and account id of a link the server has not accepted.
    struct GoogleLink {
        std::string authCode;
        std::string accountId;
    };
    std::optional<GoogleLink> pendingGoogleLink_;
    // Stores the pending link's code and account id, when there is one.
    void KeepPendingGoogleLink();
    std::shared_ptr<CurrentUser> m_currentUser;
    std::optional<GuestAvatarData> guestAvatarData_;
    FBLoginStatus FbLogin = FB_LOGGED_OUT;
    bool m_isLoggingIn = false;
    bool firstlaunchDone = false;
    std::int32_t retryLoginCount = 0;
    bool isApplicationRunningInBackground_ = false;
    bool gotinvitationList_ = false;
    bool isWaitingForNetwork_ = false;
    GameFeatureData gameFeatureAllowed_;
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
    std::unique_ptr<Tutorial> tutorial_;
    // The match hub and the controller as the match sees it; registered as
    // the match's seams unless a test registered its own first.
    std::unique_ptr<AppDelegate> m_appDelegate;
    std::unique_ptr<MatchControllerAdapter> matchController_;
    // The engine had closed for a failed ping or time-out at the last close.
    bool pingFailedAtClose_ = false;
    // The wait between automatic logins (LogoutHandlers.cpp): failed
    // attempts in a row, when the current session logged in, when the next
    // automatic login may go, and whether one is held until then.
    void NoteLoginFailure(XmppError error, bool timedOut);
    void RunHeldLogin();
    int loginFailures_ = 0;
    std::optional<std::int64_t> loggedInAtMs_;
    std::int64_t nextLoginAtMs_ = 0;
    bool loginHeld_ = false;

    // Tables and matches (TableRequests.cpp, TableHandlers.cpp).
    // True when the request can go out; otherwise queues its error item.
    template <class... V>
    bool CanPost(CallbackMessages errorCode, V... errorValues) {
        if (m_jabber && IsLoggedIn())
            return true;
        Enqueue(errorCode, std::move(errorValues)...);
        return false;
    }
    // The table the player waits at (created, joined or invited to) before
    // its match starts: its seat updates are its own too.
    std::string waitingTableId_;
    // Kept at a tournament join; the tournament a finished game updates.
    std::string joinedTournamentId_;
    // Battle results already applied, by battle id.
    std::vector<std::string> resultBattleIds_;
    // The table each request of one kind was sent for, oldest first, with
    // its login, for the replies that do not name their table: such a reply
    // is applied only while that table's match runs.
    struct SentFor {
        std::uint64_t login = 0;
        std::string table;
    };
    std::map<CallbackMessages, std::deque<SentFor>> requestTables_;
    // What a logout forgets of tables, battles and the dormant stores.
    void ClearTableState();
    void NoteRequestTable(CallbackMessages replyCode, const Jid& table);
    bool ReplyForRunningMatch(CallbackMessages replyCode);
    // Hands a reply's value to the hub while the match of the table its
    // request was sent for runs (BattleHandlers.cpp).
    template <class T, class Op>
    void ReplyToHub(const CallbackValues& v, CallbackMessages kind, Op op);
    // Hands a battle push's value to the hub when the table that sent it
    // runs the match, or when the tutorial fabricated it (BattleHandlers.cpp).
    template <class T, class Op>
    void PushToHub(const CallbackValues& v, Op op);
    // The three-card game and stores (DormantHandlers.cpp).
    // Cached replies the table handlers read: the game settings (only
    // whether they came) and the chest state a result updates.
    std::optional<GameStuffData> m_gameStuffData;
    std::optional<ChestInfoTaskData> m_chestInfo;
    std::shared_ptr<VirtualThemeStore> ThemeStore;
    std::shared_ptr<VirtualGiftsStore> GiftStore;
    GameDealerStoreStruct m_dealersStore;
    std::vector<Variation> Variations;
    bool variationsReceived_ = false;
    // Friends, store, leaderboard and content (their handler files).
    PictureCache pictures_;
    std::vector<std::shared_ptr<GameInvitationData>> m_gameInvitationList;
    std::string m_chestId;
    std::optional<InAppProductStruct> inAppProductStruct;
    std::vector<LeaderboardItemInfo> fbConnFrnd;
    PlayerInfoData tournamentInfoData_;
    GetGameMessageStruct m_gameMessageData;
    std::int32_t lastMszId = 0;
    Clock::WallTime gameMessagesReceivedAt_{};
    std::vector<GetArenaDetailStruct> arenaDetail;
    std::vector<AcheivementDetailInfoStruct> AchievemenatData;
    std::vector<ZolviGameButtonsOrderStruct> buttonOrder_;
};

}  // namespace mavrel
