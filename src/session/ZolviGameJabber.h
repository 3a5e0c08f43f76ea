/*
 * Declares the game client as two halves that meet by message id: request methods that post their
 * arguments, and typed events through which answers and server pushes come back. A request returns
 * nothing, so its caller learns the outcome from the events and should subscribe before posting.
 * Success and error are usually separate events, often with different argument types. Those types
 * are a contract: the relay that raises an event and its subscribers have to agree on them, down
 * to the order of the values.
 */
#pragma once

#include "records/GameDealerInfo.h"
#include "records/GameStartStruct.h"
#include "records/InviteReply.h"
#include "records/PlayerLeaveStruct.h"
#include "records/PlayerSpawnInfo.h"
#include "records/PlayerTableInfo.h"
#include "records/PlayerTurn.h"
#include "records/SeatInfoStruct.h"
#include "records/TableData.h"
#include "records/TrinkamRecords.h"
#include "records/UpgradeCardInfoStruct.h"
#include "records/VariationRecords.h"
#include "records/ZolviGameCharacterDetailsStruct.h"
#include "records/ZolviGameResultStruct.h"
#include "records/ZolviGameTableInfoStruct.h"
#include "session/GenericMessage.h"
#include "session/Jabber.h"
#include "session/JabberMessageType.h"
#include "session/game/GameRecordsAhead.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// Only the names are needed here: the alias below uses a pointer to the client, and the friend
// declaration needs no definition of GameWiring.
class GameWiring;
class ZolviGameJabber;

// Every event of the game client has the client as sender.
template <class Record>
using GameEvent = Event<ZolviGameJabber*, const Record&>;

// The game protocol client: the session engine plus the game's requests.
// A request method posts its id and payload to the network thread; there the
// dispatch table (session/game/GameDispatchTable) makes the id's task, relays
// its events to this object's events and starts it; ids outside the game's
// range and the engine's own rows go on to Jabber. At each opening of the
// stream it starts the game's push listeners after the engine's own.
//
// Request methods may be called from any thread. Everything else (dispatch,
// tasks, relays, every raise of the events below) runs on the network
// thread; subscribers must not block there. The object has no state of its
// own besides its events.
class ZolviGameJabber : public Jabber {
public:
    // Takes the settings by value and moves them on to the engine, so a caller that still needs
    // its own copy passes an lvalue.
    explicit ZolviGameJabber(XmppClientSettings settings);
    ~ZolviGameJabber() override;

    // The game component most requests go to: a domain-only address made
    // once, at first use, from the configuration.
    static const Jid& GAME_SERVER();

    // Returns a copy of GAME_SERVER, so the caller may keep or change the result without touching
    // the shared address.
    Jid getGameServer() override;
    // Handles one posted request on the network thread. An id without a row, or a row that throws
    // a std::exception, is logged and dropped, and no event is raised from here for it, so a
    // caller cannot count on an answer to each request.
    void OnMessage(Message& msg) override;

    // Requests, by id. Without a network thread they do nothing.
    void PlayerInfo(const Jid& tableId, const std::string& player);
    // Like the other requests without arguments it posts a null payload, so the row behind its id
    // has no message data to read.
    void getChestInfo();
    // Both arguments are strings and travel in this order, so the compiler does not notice when
    // they are swapped.
    void openChest(const std::string& chest_id, const std::string& identifire);
    void unlockChest(const std::string& chest_id);
    // The friend list is one string and is passed on whole; nothing is split or checked here.
    void InviteFriendToPrivateTable(const std::string& tableId, const std::string& frndList);
    // The table data is copied into the payload, so the caller may change or drop its own record
    // as soon as the call returns.
    void CreateZolviGameTable(const TableData& data, const std::string& platform,
                              const std::string& version);
    void SyncWithGoogle(const std::string& authToken, const std::string& platform,
                        const std::string& Version);
    // Eight values of one type: their order here is their order in the payload. A value added,
    // removed or moved has to change in the row that unpacks the message as well.
    void SyncWithGameCenter(const std::string& publicUrl, const std::string& timeStamp,
                            const std::string& signature, const std::string& salt,
                            const std::string& playerId, const std::string& platform,
                            const std::string& Version, const std::string& bundleID);
    // One id serves both values of isLogOut; the flag goes first in the payload and the row has to
    // read it to tell the cases apart.
    void AssociateFB(bool isLogOut, const std::string& authToken, const std::string& platform,
                     const std::string& Version);
    // Here the platform comes before the table data, the reverse of CreateZolviGameTable; the two
    // payloads therefore have different types.
    void JoinPublicTable(const std::string& platform, const TableData& tableData_);
    // The first argument is text and not a flag, and it is sent as given.
    void CancelJoinPublicTable(const std::string& cancel, const std::string& platform);
    void JoinTournament(const std::string& level, const std::string& version);
    void getLeaderBoard();
    // No path of the client reaches it; the ad event travels as its id.
    void SendPacketForVideoComp(const AdEventType& adEvent, const std::string& platform);
    void getAchievementData();
    void getClaimAchievement(const std::string& id, const std::string& platform,
                             const std::string& version);
    // The bet is text, as in gameShow and gameSideShow. It is not parsed here, so a malformed
    // amount is not refused by this call.
    void getPlayerBetset(const std::string& tableId, const std::string& bet);
    void LeaveZolviGameTable(const std::string& tableId);
    // The table id, the flag and the number are posted as a string, a bool and a 32-bit integer.
    // Widening one of them changes the payload's type, so the row that unpacks it has to change
    // too.
    void PlayerStandupFromTable(const std::string& tableId, bool now, std::int32_t set);
    // The reply travels as one record, and OnReplyInviteToPrivateTableSuccess hands back a record
    // of the same type.
    void replyInviteToPrivateTable(const InviteReply& inviteReply);
    // The seat index is text, as in changeDealer, whereas purchaseTheme takes its index as a
    // number.
    void SelectMySeat(const std::string& tableId, const std::string& index);
    void gameSideShowReply(const ShowReplyData& data);
    void gameSideShow(const std::string& tableId, const std::string& bet);
    void gameShow(const std::string& tableId, const std::string& bet);
    void SeeMyZolviGameCards(const std::string& tableId);
    void getInvitationList();
    void getCharacterDetails();
    void getArenaDetails();
    void getTutorialEnd();
    void getGameStuff();
    void getGameMessage();
    // The table is a Jid here and a string in calls such as LeaveZolviGameTable. The payload types
    // differ accordingly, so a row written for one form cannot read the other.
    void cancelRematch(const Jid& tableId);
    void tipDealer(const std::string& tableId, const std::string& tipAmount);
    void changeDealer(const std::string& tableId, const std::string& dealerCost,
                      const std::string& index);
    void setGameChatAction(const std::string& tableId, const std::string& playerId,
                           const std::string& action);
    // The hash request takes nothing and its success event carries a string; the items request
    // takes such a string. Themes and gifts follow the same two steps.
    void getDealerStoreHash();
    void getDealerStoreItems(const std::string& storeHash);
    // The friend is named by a string, not by a Jid, and the address is not parsed on the calling
    // thread.
    void getLeaderboardFriendTableInfo(const std::string& jabberId);
    void getThemeStoreHash();
    void getThemeStoreItems(const std::string& themeHash);
    void purchaseTheme(const std::string& tableId, std::int32_t index);
    // Success and failure both arrive through OnGetInAppProductList, so a subscriber has to test
    // the optional before using the list.
    void getInAppProductList(const std::string& platform);
    void getGiftsStoreHash();
    void getGiftsStoreItems(const std::string& giftsHash);
    void buyGiftItem(const SendGiftInfo& sendGiftInfo);
    void getVariationModes(const std::string& version);
    void joinVariationTable(const std::string& platform, const std::string& version);
    // Four strings with the platform third and the version last; joinVariationTable, which has no
    // table or variation, starts with the platform.
    void selectVariation(const std::string& tableId, const std::string& variation,
                         const std::string& platform, const std::string& version);
    // The spawn record is copied when the call is made, so a later change to the caller's record
    // does not reach the server through this request.
    void sendSpawnPlayer(const Jid& tableId, const PlayerSpawnInfo& spawnInfo_);
    // The time is sent as text, while the push OnTimeyncSpawnReceived delivers a 32-bit integer;
    // the two forms are not interchangeable.
    void setTimeSyncToServer(const Jid& tableId, const std::string& time_);
    void sendCharacterDestroyed(const Jid& tableId, const CharacterDestroyedInfo& spawnInfo_);
    void setUpgradeCharacterToServer(const std::string& characterId);
    // The amount is passed through without a range check, so zero or a negative number is posted
    // like any other value.
    void setBuySpellToServer(const Jid& tableId, std::int32_t diamondSpent);
    void setBuySaveCharSloToServer(const Jid& tableId, std::int32_t diamondSpent);
    void PlayAgain(const Jid& tableId);
    // The record is copied whole into the payload, so its fields have to be filled in before the
    // call. The chest and coin purchases below work the same way.
    void setPurchaseCharacterToServer(const ConsumeCharacterProductStruct& Info_);
    void setPurchaseChestToServer(const ConsumeChestProductStruct& Info_);
    void setConvertGemsToCoinsToServer(const PurchaseCoinFromGemsStruct& Info_);
    void setWatchVedioToServer(const std::string& plateform, const std::string& version);
    void sendSavedCharacter(const Jid& tableId, const SaveCharacterStruct& spawnInfo_);
    // The same as sendSavedCharacter; nothing in the client calls it.
    void sendSaveCharacter(const Jid& tableId, const SaveCharacterStruct& spawnInfo_);
    void sendCharacterSetToDefault(const std::string& defaultCardsStr);

    // Push events of the listeners started at each login.
    GameEvent<GenericEventArgs5<std::string, std::string, std::string, std::string, bool>>
        OnFriendInvitationReceived;
    // Carries a single string, whereas the invitation event above has four strings and a flag, so
    // the two need separate handlers.
    GameEvent<GenericEventArgs1<std::string>> OnFriendInvitationCancelReceived;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnLeaderPlayerReceived;
    GameEvent<GenericEventArgs1<MoneyDistributionStruct>> OnMoneyDistributionReceived;
    GameEvent<GenericEventArgs1<ZolviGamePlayerTurnStruct>> OnPlayerTurnReceived;
    GameEvent<GenericEventArgs1<bool>> OnUpdateLBReceived;
    GameEvent<GenericEventArgs1<PlayerInfoData>> OnPlayerUpdateMoneyReceived;
    GameEvent<GenericEventArgs1<OfferReceivedData>> OnOfferReceived;
    GameEvent<GenericEventArgs1<std::vector<CompleteAchievementInfoStruct>>>
        OnPlayerAchievementCompleteReceived;
    GameEvent<GenericEventArgs1<ZolviGameTableInfoStruct>> OnTableInformationReceived;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnTableLeaveReceived;
    GameEvent<GenericEventArgs3<std::string, SeatInfoStruct, bool>> OnTableSeatUpdateReceived;
    GameEvent<GenericEventArgs1<ZolviGameResultStruct>> OnWinnerReceived;
    // Carries no data, so a subscriber cannot tell from the arguments which gift failed. The
    // outcomes of a gift purchase are declared among the pushes, not with the request results
    // further down.
    GameEvent<EventArgs> OnBuyGiftError;
    GameEvent<GenericEventArgs1<std::string>> OnBuyGiftSuccess;
    GameEvent<GenericEventArgs3<std::string, std::string, std::int32_t>> OnRecvGiftItemSuccess;
    // Has the same record type as OnPlayerTurnReceived. One handler can serve both, but it has to
    // be subscribed to each of them.
    GameEvent<GenericEventArgs1<ZolviGamePlayerTurnStruct>> OnPlayerTurnUpdateReceived;
    GameEvent<GenericEventArgs3<std::string, std::string, std::string>>
        OnTablePlayerMoneyUpdateReceived;
    GameEvent<GenericEventArgs1<TournamentInfoStruct>> OnTournamentInfoReceived;
    GameEvent<GenericEventArgs1<std::vector<ZolviGameButtonsOrderStruct>>>
        OnGetButtonsIndexReceived;
    GameEvent<GenericEventArgs1<AdminMessageStruct>> IncomingServerNotification;
    GameEvent<GenericEventArgs1<std::string>> onRematchCancelReceived;
    // The battle pushes carry the bare address of the table that sent them.
    GameEvent<GenericEventArgs2<PlayerSpawnInfo, Jid>> OnPlayerSpawnReceived;
    GameEvent<GenericEventArgs2<std::int32_t, Jid>> OnTimeyncSpawnReceived;
    GameEvent<GenericEventArgs2<GameStartStruct, Jid>> OnGameStartSpawnReceived;
    // The pushed record is a GameStuffInfo, while the answer to getGameStuff is a GameStuffData; a
    // handler for one does not fit the other.
    GameEvent<GenericEventArgs1<GameStuffInfo>> OnGameStuffReceived;
    // Uses the same record type as OnUpgradeCardSuccess, so code that applies an upgrade can be
    // shared between the push and the answer.
    GameEvent<GenericEventArgs1<UpgradeCardInfoStruct>> OnCardUpgradeReceived;
    GameEvent<GenericEventArgs2<SpellReceivedInfoStruct, Jid>> OnPlayerSpellReceived;
    GameEvent<GenericEventArgs1<ArenaChangedStruct>> OnPlayerArenaChangedReceived;
    // The address comes first here and last in the battle pushes above, which matters to a handler
    // that reads the values by position.
    GameEvent<GenericEventArgs2<Jid, std::string>> OnPlayAgain;

    // Results of the requests, success before error.
    GameEvent<GenericEventArgs1<GetPlayerInfoTaskData>> OnPlayerInfoSuccess;
    // Success and error share one record type, so the handler has to know from the event, not from
    // the type, which of the two happened.
    GameEvent<GenericEventArgs1<GetPlayerInfoTaskData>> OnPlayerInfoError;
    GameEvent<GenericEventArgs1<ChestInfoTaskData>> OnChestInfoSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnChestInfoError;
    GameEvent<GenericEventArgs1<OpenChestTaskData>> OnOpenChestSuccess;
    // Adds a flag to the error text, which most of the plain string errors here do not have;
    // OnUpgradeCardError and OnPurchaseChestError have the same shape.
    GameEvent<GenericEventArgs2<std::string, bool>> OnOpenChestError;
    GameEvent<GenericEventArgs1<std::string>> OnStartUnlockSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnStartUnlockError;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnInviteFriendsToPrivateTableSuccess;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnInviteFriendsToPrivateTableError;
    GameEvent<GenericEventArgs1<TableData>> OnCreatePriveteTableSuccess;
    // Two flags of the same type follow the string, and their order is the only thing that
    // separates them. OnJoinError uses the same layout.
    GameEvent<GenericEventArgs3<std::string, bool, bool>> OnCreatePriveteTableError;
    GameEvent<GenericEventArgs1<std::string>> OnSyncGoogleAccountSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnSyncGoogleAccountError;
    // The Game Center answer is a record, while the Google and Facebook answers are plain strings.
    GameEvent<GenericEventArgs1<GameCenterResponseData>> OnSyncGameCenterAccountSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnSyncGameCenterAccountError;
    GameEvent<GenericEventArgs1<std::string>> OnAssoFBSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnAssoFBError;
    GameEvent<GenericEventArgs1<std::string>> OnJoinSuccess;
    GameEvent<GenericEventArgs3<std::string, bool, bool>> OnJoinError;
    GameEvent<GenericEventArgs1<std::string>> OnCancelJoinSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnCancelJoinError;
    // Success brings two strings and failure one, so the two handlers cannot share a signature.
    GameEvent<GenericEventArgs2<std::string, std::string>> OnJoinTournamentSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnJoinTournamentError;
    GameEvent<GenericEventArgs1<LeaderboardItemInfoList>> OnGetLeaderBoardSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetLeaderBoardError;
    GameEvent<GenericEventArgs1<std::string>> OnClaimVideoAdSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnClaimVideoAdError;
    GameEvent<GenericEventArgs1<std::vector<AcheivementDetailInfoStruct>>>
        OnGetAchievementDataSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetAchievementDataError;
    // The gems are none when the reply gave no readable balance: the old one stays.
    GameEvent<GenericEventArgs2<std::string, std::optional<std::int64_t>>>
        OnClaimAchievementSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnClaimAchievementError;
    GameEvent<GenericEventArgs1<PlayerLeaveStruct>> OnPlayerLeaveTableSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnPlayerLeaveTableError;
    GameEvent<GenericEventArgs2<std::string, bool>> OnPlayerStandUpFromTableSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnPlayerStandUpFromTableError;
    GameEvent<GenericEventArgs1<InviteReply>> OnReplyInviteToPrivateTableSuccess;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnReplyInviteToPrivateTableError;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnSelectDesiredSeatSuccess;
    // Has one string more than the success event; the values have to be read by position because
    // their types do not tell them apart.
    GameEvent<GenericEventArgs3<std::string, std::string, std::string>> OnSelectDesiredSeatError;
    GameEvent<GenericEventArgs1<std::string>> OnSeeMyCardsSuccess;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnSeeMyCardsError;
    GameEvent<GenericEventArgs1<InvitationList>> OnGetInvitationListSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetInvitationListError;
    // The character list comes with a separate string beside it, not inside the list's entries.
    GameEvent<GenericEventArgs2<std::vector<ZolviGameCharacterDetailsStruct>, std::string>>
        OnGetCharacterSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetCharacterError;
    GameEvent<GenericEventArgs1<std::vector<GetArenaDetailStruct>>> OnGetArenaDetailSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetArenaDetailError;
    GameEvent<GenericEventArgs1<std::string>> OnGetTutorialEndSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetTutorialEndError;
    GameEvent<GenericEventArgs1<GameStuffData>> OnGetGameStuffSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetGameStuffError;
    GameEvent<GenericEventArgs1<GetGameMessageStruct>> OnGetGameMessageSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetGameMessageError;
    GameEvent<GenericEventArgs1<std::string>> OnCancelRematchSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnCancelRematchError;
    GameEvent<GenericEventArgs1<GameDealerInfo>> OnTipDealerSuccess;
    // The same record type reports a tip that succeeded and one that failed, so a shared handler
    // needs to be told which event called it.
    GameEvent<GenericEventArgs1<GameDealerInfo>> OnTipDealerError;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnChangeDealerSuccess;
    GameEvent<GenericEventArgs3<std::string, std::string, std::string>> OnChangeDealerError;
    GameEvent<GenericEventArgs1<GameChatActionStruct>> OnChatActionSuccess;
    GameEvent<GenericEventArgs1<GameChatActionStruct>> OnChatActionError;
    GameEvent<GenericEventArgs1<std::string>> OnDealerStoreHashSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnDealerStoreHashError;
    GameEvent<GenericEventArgs1<GameDealerStoreStruct>> OnDealerStoreItemsRetrieveSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnDealerStoreItemsRetrieveError;
    GameEvent<GenericEventArgs1<PlayerTableInfo>> OnGetLeaderboardFriendInfoSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetLeaderboardFriendInfoError;
    GameEvent<GenericEventArgs1<std::string>> OnThemeStoreHashSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnThemeStoreHashError;
    // The string comes first and the store second; OnGetGiftsItemsSuccess has them the other way
    // round.
    GameEvent<GenericEventArgs2<std::string, VirtualThemeStore>> OnThemeStoreItemsSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnThemeStoreItemsError;
    GameEvent<GenericEventArgs4<std::int32_t, std::string, std::string, std::string>>
        OnBuyThemeSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnBuyThemeError;
    // None when the list could not be had (the request has no error event).
    GameEvent<GenericEventArgs1<std::optional<InAppProductStruct>>> OnGetInAppProductList;
    GameEvent<GenericEventArgs1<std::string>> OnGetGiftsHashSuccess;
    // Like OnGetGiftsItemsError it has no text, so a message for the player has to come from the
    // subscriber.
    GameEvent<EventArgs> OnGetGiftsHashError;
    GameEvent<GenericEventArgs2<VirtualGiftsStore, std::string>> OnGetGiftsItemsSuccess;
    GameEvent<EventArgs> OnGetGiftsItemsError;
    GameEvent<GenericEventArgs1<std::vector<Variation>>> OnGetVariationModeSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnGetVariationModeError;
    // The record comes without a table address, unlike the push OnPlayerSpawnReceived. A
    // subscriber that needs the table has to get it from elsewhere.
    GameEvent<GenericEventArgs1<PlayerSpawnInfo>> OnPlayerSpawnSuccess;
    // OnPlayerSaveError uses this error type too, so handling of a refused spawn and a refused
    // save can be shared.
    GameEvent<GenericEventArgs1<PlayerSpawnErrorInfo>> OnPlayerSpawnError;
    GameEvent<GenericEventArgs1<std::string>> OnTimeSyncSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnTimeSyncError;
    GameEvent<GenericEventArgs1<CharacterDestroyedInfo>> OnCharacterDestroySuccess;
    GameEvent<GenericEventArgs1<std::string>> OnCharacterDestroyError;
    GameEvent<GenericEventArgs1<UpgradeCardInfoStruct>> OnUpgradeCardSuccess;
    GameEvent<GenericEventArgs2<std::string, bool>> OnUpgradeCardError;
    // The number has the same type as the amount given to setBuySpellToServer; the table's address
    // is not among the arguments.
    GameEvent<GenericEventArgs1<std::int32_t>> OnBuySpellSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnBuySpellError;
    GameEvent<GenericEventArgs1<std::int32_t>> OnBuySaveCharSlotSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnBuySaveCharSlotError;
    GameEvent<GenericEventArgs1<Jid>> OnPlayAgainSuccess;
    // Names the table as the success event does and adds a string, so a subscriber can still match
    // the failure to its table.
    GameEvent<GenericEventArgs2<Jid, std::string>> OnPlayAgainError;
    GameEvent<GenericEventArgs1<ConsumeCharacterProductStruct>> OnPurchaseCharacterSuccess;
    // The three purchases report errors in three forms: a record of its own for characters, a
    // string with a flag for chests, and the success record again for coins.
    GameEvent<GenericEventArgs1<PurchaseCharacterErrorStruct>> OnPurchaseCharacterError;
    GameEvent<GenericEventArgs1<ConsumeChestProductStruct>> OnPurchaseChestSuccess;
    GameEvent<GenericEventArgs2<std::string, bool>> OnPurchaseChestError;
    GameEvent<GenericEventArgs1<PurchaseCoinFromGemsStruct>> OnPurchaseCoinSuccess;
    GameEvent<GenericEventArgs1<PurchaseCoinFromGemsStruct>> OnPurchaseCoinError;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnWatchVedioSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnWatchVedioError;
    GameEvent<GenericEventArgs1<SaveCharacterStruct>> OnPlayerSaveSuccess;
    GameEvent<GenericEventArgs1<PlayerSpawnErrorInfo>> OnPlayerSaveError;
    GameEvent<GenericEventArgs1<std::string>> OnDefaultCharacterSuccess;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnDefaultCharacterError;

    // Events of the three-card game, dealers, level lists and variations: no
    // task of the client raises them.
    GameEvent<GenericEventArgs2<std::string, std::string>> OnSideShowReplyError;
    // Three strings and a flag, the same layout as OnSideShowReplyReceived and
    // OnShowReplyReceived.
    GameEvent<GenericEventArgs4<std::string, std::string, std::string, bool>>
        OnSideShowReplySuccess;
    GameEvent<GenericEventArgs3<std::string, std::string, std::string>> OnSideShowError;
    GameEvent<GenericEventArgs4<std::string, std::string, std::string, std::string>>
        OnSideShowSuccess;
    GameEvent<GenericEventArgs3<std::string, std::string, std::string>> OnShowError;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnShowSuccess;
    GameEvent<GenericEventArgs3<std::string, std::string, std::string>> OnPlayerBetSetError;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnPlayerBetSetSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnLevelListError;
    GameEvent<GenericEventArgs1<std::vector<ZolviGameLevelStruct>>> OnLevelListSuccess;
    GameEvent<GenericEventArgs2<std::string, std::string>> OnDistributeCardsReceived;
    // The three dealer pushes share the record type that OnTipDealerSuccess and OnTipDealerError
    // use.
    GameEvent<GenericEventArgs1<GameDealerInfo>> OnTipDealerReceived;
    GameEvent<GenericEventArgs1<GameDealerInfo>> OnChangeDealerReceived;
    GameEvent<GenericEventArgs1<GameDealerInfo>> OnDealerMessageReceived;
    GameEvent<GenericEventArgs1<ZolviGameResultStruct>> OnSideShowResultReceived;
    GameEvent<GenericEventArgs4<std::string, std::string, std::string, bool>>
        OnSideShowReplyReceived;
    // The fifth value is a 64-bit integer, where the reply event above ends in a flag.
    GameEvent<GenericEventArgs5<std::string, std::string, std::string, std::string, std::int64_t>>
        OnSideShowReceived;
    // The result record is the one OnWinnerReceived and OnSideShowResultReceived carry, so display
    // code for a result can take all three.
    GameEvent<GenericEventArgs1<ZolviGameResultStruct>> OnShowResultReceived;
    GameEvent<GenericEventArgs4<std::string, std::string, std::string, bool>> OnShowReplyReceived;
    GameEvent<GenericEventArgs4<std::string, std::string, std::string, std::string>> OnShowReceived;
    GameEvent<GenericEventArgs7<std::string, std::string, std::vector<std::string>, std::int32_t,
                                std::int32_t, std::int32_t, ShowSideShowState>>
        OnCardsSeenReceived;
    GameEvent<GenericEventArgs4<std::string, std::string, std::string, std::vector<std::string>>>
        OnBootReceived;
    GameEvent<GenericEventArgs1<ZolviGameBetInfoStruct>> OnPlayerBetReceived;
    // Selecting, choosing and listing variations use three different types: SelectedVariation
    // here, ChooseVariationStruct in OnChooseVariation and Variation in the list.
    GameEvent<GenericEventArgs1<SelectedVariation>> OnVariationModeSelectionReceived;
    // Success carries no arguments, in contrast to OnJoinSuccess, which brings a string.
    GameEvent<EventArgs> OnJoinVariationTableSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnJoinVariationTableError;
    GameEvent<GenericEventArgs1<std::string>> OnSelectVariationSuccess;
    GameEvent<GenericEventArgs1<std::string>> OnSelectVariationError;
    GameEvent<GenericEventArgs1<ChooseVariationStruct>> OnChooseVariation;

protected:
    // Runs the engine's set-up first and then the table's listener rows in slot order; a slot that
    // is empty or throws is logged and skipped.
    void InitListeners() override;

private:
    // Gives the dispatch rows' wiring access to the protected and private members, which
    // subscribers and callers do not have.
    friend class GameWiring;

    // The payload is shared with the network thread. A caller that keeps its own pointer must not
    // change the object after posting; the request methods avoid this by packing fresh copies.
    void PostGame(std::int32_t id, std::shared_ptr<MessageData> payload = nullptr);
    // Posts, and writes the information line only when the request went out.
    void PostGame(std::int32_t id, std::shared_ptr<MessageData> payload, const std::string& line);
};

}  // namespace mavrel
