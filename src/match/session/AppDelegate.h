/*
 * Joins three flows around the current match: the MatchHub overrides bring network results in, the
 * public actions send the player's choices out, and the Event members tell the screens what
 * changed. The request actions return nothing; their outcome comes back later through a success or
 * error override. Match work is handed to the model through the static Push and Reply, as a kind
 * plus a MatchPayload that has to fit that kind. The Fire methods are the step from there to the
 * screens. Levels and promoted games bypass the model: they are held here and read through
 * getters.
 */
#pragma once

#include "app/MatchHub.h"
#include "device/Event.h"
#include "match/session/RunningMatchOfModel.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGameAnimations.h"
#include "protocol/meta/PromotionalGame.h"
#include "records/PlayerInfoData.h"
#include "records/TableData.h"
#include "records/ZolviGameLevelStruct.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The one object between the controller and the current match. The
// controller calls its entry points on the main thread while it dispatches
// queued callbacks; the hub builds a new match model for every table
// snapshot, turns each reply of the model's own requests into an incoming
// event at the head of the model's list and each push of the table into one
// at its tail, and drops what belongs to another table or arrives with no
// match. Table-scoped events are compared with the model's table id exactly;
// replies that carry no table id go to whatever model exists.
//
// It keeps no match state but the pending invitation's table, the level
// list and the promoted games. Main thread only; its events are raised on
// the caller's thread.
class AppDelegate : public MatchHub {
public:
    // A string_view does not convert to std::string by itself, so passing this to a raiser such as
    // FireOnShowNotification needs an explicit std::string(LAST_PURCHASE_MESSAGE).
    static constexpr std::string_view LAST_PURCHASE_MESSAGE = "Your last purchase was successful.";

    // Registers the running match the battle report reads, for its life.
    AppDelegate();
    ~AppDelegate() override;
    // Declaring the copy operations deleted also stops the compiler from generating moves, so a
    // hub stays where it was built. A second hub would bring a second runningMatch_ and with it
    // another registration.
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Events.
    Event<> OnShowGameTable;
    // Texts and records reach subscribers as references to the raiser's own objects. A subscriber
    // that needs one after its handler returns must take a copy.
    Event<const std::string&> OnHideGameTable;
    Event<const ZolviGameAnimations&> OnUpdateUIOnNetworkEvent;
    // Carries the same record as OnUpdateUIOnNetworkEvent, but neither raiser raises the other
    // event. A screen that wants both kinds of update has to subscribe to both.
    Event<const ZolviGameAnimations&> OnFastUpdateUIOnNetworkEvent;
    Event<const std::string&> OnSyncZolviGameTable;
    // Sender, text, kind, delayed, handled (a subscriber that takes the
    // message sets it).
    Event<const Jid&, const std::string&, MessageReceivedType, bool, bool&> OnChatMessageReceived;
    Event<const std::string&> OnOpponentLeft;
    Event<const std::string&> OnPlayerMoneyUpdateNotification;
    Event<const std::string&> OnShowMessageNotification;
    Event<const GetPlayerInfoTaskData&> OnPlayerInfoSuccess;
    Event<const std::string&> OnPlayerInfoError;
    Event<> OnInvitationChanged;
    Event<> OnRetrievingTable;
    Event<> OnSetSitting;
    Event<const std::string&, bool> OnShowNotification;
    Event<const std::string&> OnShowGetChipsAlertWithMessage;
    Event<std::int32_t> OnPlaySoundEffect;
    Event<const GetPlayerInfoTaskData&> OnUpdatePlayerInfoDialog;
    Event<const GameMessageStruct&> OnUpdateChatTable;
    Event<> OnShowOtherGamePromotionsDialog;

    // The raisers check nothing themselves: they compare no table id and do not ask whether a
    // match exists. Any such filtering has to be done before a Fire method is called.
    void FireOnShowGameTable() { OnShowGameTable.Raise(); }
    void FireOnHideGameTable(const std::string& msg) { OnHideGameTable.Raise(msg); }
    void FireOnUpdateUIOnNetworkEvent(const ZolviGameAnimations& a) {
        OnUpdateUIOnNetworkEvent.Raise(a);
    }
    void FireOnFastUpdateUIOnNetworkEvent(const ZolviGameAnimations& a) {
        OnFastUpdateUIOnNetworkEvent.Raise(a);
    }
    void FireOnSyncZolviGameTable(const std::string& msg) { OnSyncZolviGameTable.Raise(msg); }
    void FireOnChatMessageReceived(const Jid& from, const std::string& text,
                                   MessageReceivedType type, bool delayed, bool& handled) {
        // The flag is passed on by reference, so the caller can read after the raise what a
        // subscriber wrote. Nothing here resets it first, so the caller must initialise it,
        // normally to false.
        OnChatMessageReceived.Raise(from, text, type, delayed, handled);
    }
    void FireOnOpponentLeft(const std::string& msg) { OnOpponentLeft.Raise(msg); }
    void FireOnPlayerMoneyUpdateNotification(const std::string& msg) {
        OnPlayerMoneyUpdateNotification.Raise(msg);
    }
    void FireOnShowMessageNotification(const std::string& msg) {
        OnShowMessageNotification.Raise(msg);
    }
    void FireOnPlayerInfoSuccess(const GetPlayerInfoTaskData& i) { OnPlayerInfoSuccess.Raise(i); }
    void FireOnPlayerInfoError(const std::string& player) { OnPlayerInfoError.Raise(player); }
    void FireOnInvitationChanged() { OnInvitationChanged.Raise(); }
    void FireOnRetrievingTable() { OnRetrievingTable.Raise(); }
    void FireOnSetSitting() { OnSetSitting.Raise(); }
    void FireOnShowNotification(const std::string& text, bool autoHide) {
        OnShowNotification.Raise(text, autoHide);
    }
    void FireOnShowGetChipsAlertWithMessage(const std::string& msg) {
        OnShowGetChipsAlertWithMessage.Raise(msg);
    }
    void FireOnPlaySoundEffect(std::int32_t tag) { OnPlaySoundEffect.Raise(tag); }
    void FireOnUpdatePlayerInfoDialog(const GetPlayerInfoTaskData& i) {
        OnUpdatePlayerInfoDialog.Raise(i);
    }
    void FireOnUpdateChatTable(const GameMessageStruct& m) { OnUpdateChatTable.Raise(m); }
    void FireOnShowOtherGamePromotionsDialog() { OnShowOtherGamePromotionsDialog.Raise(); }
    // The same raisers under their older names; nothing calls them.
    void updateUIOnNetworkEvent(const ZolviGameAnimations& a) { FireOnUpdateUIOnNetworkEvent(a); }
    void fastUpdateUIOnNetworkEvent(const ZolviGameAnimations& a) {
        FireOnFastUpdateUIOnNetworkEvent(a);
    }
    void showNotification(const std::string& text, bool autoHide) {
        FireOnShowNotification(text, autoHide);
    }
    void showGetChipsAlertWithMessage(const std::string& msg) {
        FireOnShowGetChipsAlertWithMessage(msg);
    }
    void syncZolviGameTable(const std::string& msg) { FireOnSyncZolviGameTable(msg); }
    void updatePlayerInfoDialog(const GetPlayerInfoTaskData& i) { FireOnUpdatePlayerInfoDialog(i); }

    // Entry points (MatchHub).
    void OnMessageReceived(const Jid& from, const std::string& text, MessageReceivedType type,
                           bool delayed) override;
    // The match is replaced here, not updated in place. A game or player pointer taken before this
    // call may stay alive through its shared_ptr, yet it belongs to the earlier model and no
    // longer shows the current table.
    void OnTableInformationReceived(const ZolviGameTableInfoStruct& table) override;
    void OnTableSeatUpdateReceived(const std::string& tableId, const SeatInfoStruct& seat,
                                   bool killed) override;
    void OnTableLeaveReceived(const std::string& tableId, const std::string& player) override;
    void OnLeaderPlayerReceived(const std::string& tableId, const std::string& player) override;
    void handleTablePlayerMoneyUpdateReceived(const std::string& tableId, const std::string& player,
                                              const std::string& money) override;
    void OnWinnerReceived(const ZolviGameResultStruct& result) override;
    void OnPlayerLeaveTableSuccess(const PlayerLeaveStruct& leave) override;
    void OnPlayerLeaveTableError(const std::string& tableId) override;
    void OnStartGameReceived(const GameStartStruct& start) override;
    void OnPlayerSpawnReceived(const PlayerSpawnInfo& spawn) override;
    // Takes the same record as OnPlayerSpawnReceived but by the other route: this one answers the
    // model's own spawn request and goes to the head of the list, while the received one is a push
    // and waits at the tail.
    void OnPlayerSpawnSuccess(const PlayerSpawnInfo& spawn) override;
    void HandleTimeSyncReceived(std::int32_t tick) override;
    void OnPlayAgainReceived(const Jid& table, const std::string& player) override;
    void OnPlayAgainSuccess(const Jid& table) override;
    void OnPlayAgainError(const Jid& table, const std::string& error) override;
    // With no table id in the signature, matchTableId cannot be applied here. A late reply is
    // therefore taken by the model that exists when it arrives, even if the table has changed
    // since the request.
    void OnCancelRematchSuccess() override;
    void OnCancelRematchError(const std::string& error) override;
    void OnPlayerStandUpFromTableSuccess(const std::string& tableId, bool now) override;
    void OnPlayerStandUpFromTableError(const std::string& tableId) override;
    void OnSelectDesiredSeatSuccess(const std::string& tableId, const std::string& index) override;
    // A failed seat choice travels as a list of texts and a successful one as a single text, so a
    // handler must go by the event kind before it reads the payload. Position alone tells the
    // list's entries apart.
    void OnSelectDesiredSeatError(const std::string& tableId, const std::string& index,
                                  const std::string& error) override;
    void OnPlayerTurnReceived(const ZolviGamePlayerTurnStruct& turn) override;
    // Shares its record type with OnPlayerTurnReceived, so the payload cannot tell the two apart;
    // the event kind has to carry the difference.
    void OnPlayerTurnUpdateReceived(const ZolviGamePlayerTurnStruct& turn) override;
    void OnGetPlayerInfoSuccess(const GetPlayerInfoTaskData& info) override;
    void OnGetPlayerInfoError(const Jid& tableId, const std::string& player) override;
    void onGameChatActionSetSuccess(const GameChatActionStruct& action) override;
    void onGameChatActionSetError(const GameChatActionStruct& action) override;
    void OnPlayerSpawnError(const PlayerSpawnErrorInfo& error) override;
    void OnPlayerSaveSuccess(const SaveCharacterStruct& save) override;
    void OnPlayerSaveError(const PlayerSpawnErrorInfo& error) override;
    void OnCharacterDestroyedSuccess(const CharacterDestroyedInfo& info) override;
    void OnCharacterDestroyedError(const std::string& error) override;
    void OnTimeSyncSuccess(const std::string& text) override;
    void OnTimeSyncError(const std::string& error) override;
    void OnPlayerSpellReceived(const SpellReceivedInfoStruct& spell) override;
    void OnBuySpellSuccess(std::int32_t diamond) override;
    void OnBuySpellError(const std::string& error) override;
    void OnBuySaveCharSlotSuccess(std::int32_t diamond) override;
    void OnBuySaveCharSlotError(const std::string& error) override;
    void OnShowWelcomNoteTutorial(const TutorialEventStruct& step) override;
    void OnShowTutorialAim(const TutorialEventStruct& step) override;
    void OnShowTutorialOpenCard(const TutorialEventStruct& step) override;
    void OnShowTutorialSelectCard(const TutorialEventStruct& step) override;
    void OnShowTutorialSpellLearn(const TutorialEventStruct& step) override;
    void OnShowTutorialEnd(const TutorialEventStruct& step) override;
    void onPlayerImage(const std::string& friendId, const std::string& image,
                       const std::string& fileName) override;
    void OnPlayerUpdateMoneyReceived(const PlayerInfoData& info) override;
    void onInvitationChanged(const Jid& removedTableId) override;
    void OnGetZolviGameLevelsListSuccess(const std::vector<ZolviGameLevelStruct>& levels) override;
    void OnGetZolviGameLevelsListError(const std::string& error) override;
    void onPromotionalGamesList(const std::vector<PromotionalGame>& games) override;
    void onPromotionalGamesListError(const std::string& error) override;
    void buyGiftItemSuccess(std::int64_t giftCost) override;
    // A theme purchase takes the gift path with its cost unchanged: a theme of 500 arrives as
    // giftCost 500. Any change to buyGiftItemSuccess, or an override of it in a subclass,
    // therefore affects themes as well.
    void onPurchaseThemeSuccess(std::int64_t themeCost) override { buyGiftItemSuccess(themeCost); }
    // The legacy table callbacks keep the hub's empty defaults.
    void startGame(const std::string& tableId) { (void)matchTableId(tableId); }
    void signalDeclaring(const std::string& tableId, const std::string&) {
        (void)matchTableId(tableId);
    }
    // Producers nothing calls.
    void OnBuyGiftItemError(std::int32_t value);
    // Differs from the override buyGiftItemSuccess in its first letters and in taking 32 bits
    // instead of 64. They are separate functions, so a slip in the name calls the other one
    // without a compile error.
    void OnBuyGiftItemSuccess(std::int32_t value);
    void onSelectVariationSuccess(const std::string& tableId);

    // Actions for the screens and the battle.
    void leaveTable(const std::string& tableId);
    // The controller's request of this name needs a table as well as the amount. The caller does
    // not supply one here, so the table has to come from the current match.
    void sendBuySpell(std::int32_t diamond);
    void sendBuySaveCharSlot(std::int32_t diamond);
    // The player's data is not available when this returns. It arrives later, through
    // OnGetPlayerInfoSuccess or OnGetPlayerInfoError.
    void signalGetPlayerInfo(const std::string& tableId, const std::string& player);
    void signalOpenChestInfo(const std::string& tableId, const std::string& chestId);
    // The controller's stand-up request belongs to the legacy group that returns false unless
    // overridden. An unsent request is released through its error, so callers must be ready for
    // the error path and not wait for a success.
    void standUpFromTable(const std::string& tableId, bool now, std::int32_t set);
    void setBet(const std::string& tableId, std::int32_t val);
    // The seat is a number here but text in the controller's selectMySeatIndex and in both
    // replies, so convert one side before comparing a reply with the seat that was asked for.
    void selectDesiredSeat(const std::string& tableId, std::int32_t index);
    void seeCards(const std::string& tableId);
    void show(const std::string& tableId, std::int32_t value);
    void setGameChatAction(const Jid& tableId, const std::string& player,
                           const std::string& action);
    // The returned pointer can be empty, so test it before use. It shares ownership of the player,
    // which may then outlive the match it came from.
    std::shared_ptr<ZolviGamePlayer> getGamePlayerAtIndex(std::int32_t i, bool me) const;
    // Passing std::nullopt clears the pending table; any other value replaces the one held, since
    // there is room for one invitation only.
    void setToJoinTableId(std::optional<Jid> table) { toJoinTableId_ = std::move(table); }
    // Callers get a reference to the hub's own list, whose contents change when a new list is
    // stored. Check that it holds a value before reading, and copy what must be kept.
    const std::optional<std::vector<ZolviGameLevelStruct>>& getLevels() const { return levels_; }
    // Unlike the levels, this is a plain vector, so an empty result does not tell whether no list
    // has come yet or the list that came had no games.
    const std::vector<PromotionalGame>& getGames() const { return games_; }
    // The optional lets a boot amount without a level be reported as no value, so callers must
    // test the result before they use it.
    std::optional<ZolviGameLevelStruct> getZolviGameLevelInfoFromBootAmount(
        std::int32_t bootValue) const;
    static std::string getChipsInFormat(std::int64_t chips);
    static void setMoney(std::int64_t money);
    static void setGems(std::int64_t gems);
    void setMyLevel(const std::string& level);
    // Being static, this has no hub object and cannot read m_level directly, whereas MyLevel()
    // returns that member. Do not assume that the two agree at every moment.
    static std::string getMyLevel();
    const std::string& MyLevel() const { return m_level; }
    void showOtherGamePromotionsDialog();
    void playSoundEffect(std::int32_t tag);
    void showActionBarNotification(const std::string& tableId, const std::string& message,
                                   const std::vector<std::uint8_t>& image);

    // True when a match exists and the id is its table's, exactly.
    bool matchTableId(const std::string& tableId) override;
    bool isTablePlayer(const Jid& address) override;

private:
    void retrieveSettings();
    void showZolviGameTable(const std::shared_ptr<ZolviDemoGame>& game);
    void hideZolviGameTable(const std::string& msg, bool switchToMainScene);
    // Appends (a push) or inserts first (a reply) when a match exists.
    static void Push(IncomingNetworkEventForGame kind, MatchPayload payload = {});
    // With [A, B] waiting, Reply(Y) gives [Y, A, B] and Push(X) gives [A, B, X]; two replies in a
    // row end up newest first. The payload must be the alternative that PayloadFits expects for
    // the kind. Pass text as std::string: under the older C++17 variant rules a bare literal
    // selects the bool alternative.
    static void Reply(IncomingNetworkEventForGame kind, MatchPayload payload = {});
    void saveUpdateResult(const ZolviGameResultStruct& result);

    // As the first of the private data members, it is constructed before the lists below and
    // destroyed after them.
    RunningMatchOfModel runningMatch_;
    // Kept as text, so MyLevel() gives "0" and not an empty string until a level is stored.
    std::string m_level = "0";
    // No value means that no list has been stored; an empty vector is a stored list without
    // levels.
    std::optional<std::vector<ZolviGameLevelStruct>> levels_;
    std::vector<PromotionalGame> games_;
    std::optional<Jid> toJoinTableId_;
    // This flag and the ones below start false, so code that reads one before a setting is stored
    // sees it as off.
    bool friendsActivityNotificationKey = false;
    bool playerActivityNotificationKey = false;
    bool isAllSoundsEnabled = false;
    bool timerOverNotificationSoundKey = false;
    bool playerTurnTickSoundKey = false;
    bool playerTurnVibrateKey = false;
    bool effectSoundKey = false;
};

}  // namespace mavrel
