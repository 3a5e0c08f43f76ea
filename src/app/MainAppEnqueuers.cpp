// The enqueuers: one line per event of the protocol client, each packing its
// code and the event's values into the callback queue. They run on the
// network thread and only append.
#include "app/CallbackTable.h"
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "protocol/meta/FriendVCardEventArgs.h"

#include <bitset>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace mavrel {

using C = CallbackMessages;

namespace {

using Values = std::vector<std::any>;

// Each Of overload unpacks one record shape into a list of std::any, in the order of the record's
// fields. The values are copied out because the record is only borrowed for the length of the
// event, while the queue is read later. That order is what a handler finds behind the code, so
// reordering fields here changes what each index holds. An event whose record fits none of the
// overloads does not compile when it is fed.
template <class A>
Values Of(const GenericEventArgs1<A>& e) {
    return {e.data_};
}
// The values stay separate entries: a record of a table id and a player gives two entries, not one
// pair.
template <class A, class B>
Values Of(const GenericEventArgs2<A, B>& e) {
    return {e.data1_, e.data2_};
}
template <class A, class B, class C>
Values Of(const GenericEventArgs3<A, B, C>& e) {
    return {e.data1_, e.data2_, e.data3_};
}
// With five values and the code put in front by Connect, data1_ lands at index 1 and data5_ at
// index 5 of the queued list.
template <class A, class B, class C, class D, class E>
Values Of(const GenericEventArgs5<A, B, C, D, E>& e) {
    return {e.data1_, e.data2_, e.data3_, e.data4_, e.data5_};
}
// The picture record has named fields instead of numbered ones, so it needs its own overload.
// Behind the code the queue then holds FBId at 1, Hash at 2, FileName at 3, image at 4 and Url at
// 5.
Values Of(const FriendVCardEventArgs& e) {
    return {e.FBId, e.Hash, e.FileName, e.image, e.Url};
}

// The login an event belongs to: the engine's stamp names the connection
// that raised it; anything else raises for the current login.
template <class Sender>
std::uint64_t LoginOf(const MainApp& app, Sender* sender) {
    // The choice is made at compile time, because a sender such as TutorialFeed has no
    // RaisingLogin and the call would not build for it. A null engine pointer falls back to the
    // current login instead of being followed.
    if constexpr (std::is_base_of_v<Jabber, Sender>)
        return sender != nullptr ? sender->RaisingLogin() : app.CurrentLogin();
    else
        return app.CurrentLogin();
}

// The enqueuer of one code on one event.
template <class Sender, class Record>
std::uint64_t Connect(MainApp& app, Event<Sender*, const Record&>& event, CallbackMessages code) {
    // The lambda keeps this pointer for as long as it stays subscribed, so the MainApp must
    // outlive the event or the subscription must be removed first.
    MainApp* target = &app;
    // The token Add returns is the caller's handle for Remove. SubscribeEnqueuers lets it go,
    // while InitTutorialJabberEvent stores it.
    return event.Add([target, code](Sender* sender, const Record& e) {
        Values values = Of(e);
        // The code goes in front of the values: a three-value record becomes a list of four, with
        // the code at index 0 and the values at 1 to 3.
        values.insert(values.begin(), std::any(code));
        // The login is taken while the event is being raised, not when the queue is drained. An
        // entry that waits across a new login therefore still carries the login it was raised
        // under.
        target->BeginInvoke(std::move(values), LoginOf(*target, sender));
    });
}

// Subscribes the enqueuer of one code and notes that the code is fed.
class Feeder {
public:
    // A Feeder starts with no code marked and keeps its marks only for its own lifetime, so the
    // check for duplicates covers one run of SubscribeEnqueuers.
    explicit Feeder(MainApp& app) : app_(app) {}

    // Mark runs before Connect, so a code fed a second time throws before a second enqueuer is
    // attached to any event.
    template <class Sender, class Record>
    void operator()(Event<Sender*, const Record&>& event, CallbackMessages code) {
        Mark(code);
        Connect(app_, event, code);
    }
    // Called directly for events whose enqueuer is written by hand. Without the mark, the check at
    // the end of SubscribeEnqueuers would report the code as missing although its event is
    // subscribed.
    void Mark(CallbackMessages code) {
        // std::bitset::test throws std::out_of_range for a code at or above kCallbackCodes, so a
        // code outside the range also stops here rather than touching a wrong bit.
        if (fed_.test(static_cast<std::size_t>(code)))
            throw std::logic_error("code " + std::string(CallbackName(code)) + " fed twice");
        fed_.set(static_cast<std::size_t>(code));
    }
    const std::bitset<kCallbackCodes>& Fed() const { return fed_; }

private:
    MainApp& app_;
    // One bit per callback code, indexed by the code's numeric value.
    std::bitset<kCallbackCodes> fed_;
};

}  // namespace

// Attaches the engine's events to the callback queue, then compares the codes fed with the
// callback table. To add an event, add its feed line here and mark its row as Feed::Subscribed in
// the same change; either one alone makes this method throw.
void MainApp::SubscribeEnqueuers() {
    // A second call must do nothing: each Add would attach one more enqueuer, and every event
    // would then be queued twice.
    if (subscribed_)
        return;
    subscribed_ = true;
    // The engine is dereferenced at once, so m_jabber must be set before this method is called.
    ZolviGameJabber& j = *m_jabber;
    Feeder feed(*this);

    feed(j.LoggedIn, C::MSG_LOGGEDIN);
    // A state change carries nothing: its handler reads the engine's state
    // when it runs. A close carries whether the engine took it as final and
    // whether a failed ping or time-out caused it.
    feed.Mark(C::MSG_STATE_CHANGE);
    // The enqueuers written by hand follow the sender pointer without the null test in LoginOf, so
    // these events have to be raised with a sender.
    j.StateChange.Add([this](Jabber* s, const EventArgs&) {
        EnqueueForLogin(s->RaisingLogin(), C::MSG_STATE_CHANGE);
    });
    feed.Mark(C::MSG_LOGGEDOUT);
    j.LoggedOut.Add([this](Jabber* s, const LoggedOutEventArgs& e) {
        // The last two values are read from the engine now, because its flags may have changed by
        // the time the main thread handles the close. The queued list holds the code, then error,
        // subcode, checkMaintainance, the logout flag and the ping flag at indexes 1 to 5.
        EnqueueForLogin(s->RaisingLogin(), C::MSG_LOGGEDOUT, e.error, e.subcode,
                        e.checkMaintainance, s->GetDoLogout(), s->GetPingMeBackFail());
    });
    // The main thread takes private chat only from friends and the running
    // table's players; a stranger's is dropped here, before a flood of it can
    // fill the queue.
    feed.Mark(C::MSG_MESSAGE_RECEIVED);
    j.MessageRecieved.Add([this](Jabber* s, const MessageEventArgs& e) {
        // Only CHAT_MESSAGE is filtered; messages of other types are queued whoever sent them. The
        // bare address leaves out the resource, so a sender is recognised on whichever device or
        // session the message comes from. The names put into chatSenders_ below are made bare in
        // the same way, and the two forms must stay alike for the lookup to match.
        if (e.type == CHAT_MESSAGE && !chatSenders_.Admits(e.jid.BareJid().Str()))
            return;
        // The whole record is queued as a single value at index 1, unlike the records Of takes
        // apart.
        EnqueueForLogin(s->RaisingLogin(), C::MSG_MESSAGE_RECEIVED, e);
    });
    feed(j.FriendsList, C::MSG_FRIEND_LIST);
    feed(j.VCardUpdated, C::MSG_FRIEND_VCARD);
    feed(j.VCardError, C::MSG_FRIEND_VCARD_ERROR);
    feed(j.OnActiveTableRetrieved, C::MSG_ACTIVE_TABLES);
    feed(j.OnActiveTableRetrieveError, C::MSG_ACTIVE_TABLES_ERROR);
    feed(j.OnRejoinTableSuccess, C::MSG_REJOIN_TABLE_SUCCESS);
    feed(j.OnRejoinTableError, C::MSG_REJOIN_TABLE_ERROR);
    feed(j.OnJoinSuccess, C::MSG_JOIN_TABLE_SUCCESS);
    feed(j.OnJoinError, C::MSG_JOIN_TABLE_ERROR);
    feed(j.OnCancelJoinSuccess, C::MSG_CANCEL_JOIN_TABLE_SUCCESS);
    feed(j.OnCancelJoinError, C::MSG_CANCEL_JOIN_TABLE_ERROR);
    feed(j.OnCreatePriveteTableSuccess, C::MSG_CREATE_TABLE_SUCCESS);
    feed(j.OnCreatePriveteTableError, C::MSG_CREATE_TABLE_ERROR);
    feed(j.OnJoinTournamentSuccess, C::MSG_JOIN_TOURNAMENT_SUCCESS);
    feed(j.OnJoinTournamentError, C::MSG_JOIN_TOURNAMENT_ERROR);
    feed(j.OnLeaderPlayerReceived, C::MSG_LEADER_PLAYER_RECEIVED);
    feed(j.OnFriendInvitationReceived, C::MSG_FRIEND_INVITATION_RECEIVED);
    feed(j.OnFriendInvitationCancelReceived, C::MSG_FRIEND_INVITATION_CANCEL_RECEIVED);
    feed(j.OnUpdateLBReceived, C::MSG_UPDATE_LEADERBOARD_RECEIVED);
    // The table's seated players may chat though they are not friends: the
    // chat filter learns them here, before their chat can follow.
    feed.Mark(C::MSG_TABLE_INFORMATION_RECEIVED);
    j.OnTableInformationReceived.Add(
        [this](ZolviGameJabber* s, const GenericEventArgs1<ZolviGameTableInfoStruct>& e) {
            // A fresh set is built for each table record and handed over whole. Three seats of
            // which one is empty give two names, and a player listed twice gives one.
            std::set<std::string, std::less<>> seated;
            for (const SeatInfoStruct& seat : e.data_.m_seats) {
                // An empty address marks a seat without a player and must not become an entry in
                // the chat filter.
                if (!seat.m_playerJid.empty())
                    seated.insert(Jid(seat.m_playerJid).BareJid().Str());
            }
            // The filter is updated before the table is queued, and directly on this thread. Doing
            // it in the main thread's handler would leave a gap in which the first chat of a
            // seated player is dropped.
            chatSenders_.TableSeated(std::move(seated));
            EnqueueForLogin(s->RaisingLogin(), C::MSG_TABLE_INFORMATION_RECEIVED, e.data_);
        });
    feed(j.OnTableLeaveReceived, C::MSG_TABLE_LEAVE_RECEIVED);
    feed.Mark(C::MSG_TABLE_SEAT_UPDATE_RECEIVED);
    j.OnTableSeatUpdateReceived.Add(
        [this](ZolviGameJabber* s, const GenericEventArgs3<std::string, SeatInfoStruct, bool>& e) {
            // A seat update adds at most one player to the filter. When data3_ is true or the seat
            // names nobody, the filter stays as it is; nothing is taken out of it here, and the
            // update is queued in either case.
            if (!e.data3_ && !e.data2_.m_playerJid.empty())
                chatSenders_.PlayerSeated(Jid(e.data2_.m_playerJid).BareJid().Str());
            EnqueueForLogin(s->RaisingLogin(), C::MSG_TABLE_SEAT_UPDATE_RECEIVED, e.data1_,
                            e.data2_, e.data3_);
        });
    // From here on the lines differ only in event and code. The check at the end sees codes and
    // not events, so two lines with their codes exchanged would pass it; the pairing has to be
    // right in the line itself.
    feed(j.OnWinnerReceived, C::MSG_WINNER_RECEIVED);
    feed(j.OnTablePlayerMoneyUpdateReceived, C::MSG_TABLE_PLAYER_MONEY_UPDATE_RECEIVED);
    feed(j.OnGetInvitationListError, C::MSG_INVITATION_LIST_ERROR);
    feed(j.OnChestInfoError, C::MSG_CHEST_INFO_ERROR);
    feed(j.OnOpenChestError, C::MSG_OPEN_CHEST_ERROR);
    feed(j.OnStartUnlockSuccess, C::MSG_START_UNLOCK_SUCCESS);
    feed(j.OnStartUnlockError, C::MSG_START_UNLOCK_ERROR);
    feed(j.OnGetLeaderBoardError, C::MSG_LEADER_BOARD_ERROR);
    feed(j.OnGetAchievementDataError, C::MSG_ACHIEVEMENT_DATA_ERROR);
    feed(j.OnClaimAchievementSuccess, C::MSG_CLAIM_ACHIEVEMENT_SUCCESS);
    feed(j.OnClaimAchievementError, C::MSG_CLAIM_ACHIEVEMENT_ERROR);
    feed(j.OnClaimVideoAdSuccess, C::MSG_CLAIM_VIDEO_AD_SUCCESS);
    feed(j.OnClaimVideoAdError, C::MSG_CLAIM_VIDEO_AD_ERROR);
    feed(j.OnInviteFriendsToPrivateTableSuccess, C::MSG_INVITE_TO_PRIVATE_TABLE_SUCCESS);
    feed(j.OnInviteFriendsToPrivateTableError, C::MSG_INVITE_TO_PRIVATE_TABLE_ERROR);
    feed(j.OnPlayerLeaveTableSuccess, C::MSG_LEAVE_SUCCESS);
    feed(j.OnPlayerLeaveTableError, C::MSG_LEAVE_ERROR);
    feed(j.OnReplyInviteToPrivateTableSuccess, C::MSG_REPLY_INVITE_TO_PRIVATE_TABLE_SUCCESS);
    feed(j.OnReplyInviteToPrivateTableError, C::MSG_REPLY_INVITE_TO_PRIVATE_TABLE_ERROR);
    feed(j.VCardSet, C::MSG_SET_VCARD);
    feed(j.OnPaymentReceiptSuccess, C::MSG_PAYMENT_SUCCESS);
    feed(j.OnPaymentReceiptError, C::MSG_PAYMENT_ERROR);
    feed(j.OnPromotionalGamesSuccess, C::MSG_PROMOTIONAL_GAMES_SUCCESS);
    feed(j.OnPromotionalGamesError, C::MSG_PROMOTIONAL_GAMES_ERROR);
    feed(j.OnGetPdmsListSuccess, C::MSG_GET_PDMS_LIST_SUCCESS);
    feed(j.OnGetPdmsListError, C::MSG_GET_PDMS_LIST_ERROR);
    feed(j.OnSyncGoogleAccountSuccess, C::MSG_GOOGLE_ACCOUNT_SYNC_SUCCESS);
    feed(j.OnSyncGoogleAccountError, C::MSG_GOOGLE_ACCOUNT_SYNC_ERROR);
    feed(j.OnSyncGameCenterAccountError, C::MSG_GAMECENTER_ACCOUNT_SYNC_ERROR);
    feed(j.OnAssoFBSuccess, C::MSG_ASSO_FB_SUCCESS);
    feed(j.OnAssoFBError, C::MSG_ASSO_FB_ERROR);
    feed(j.OnPlayerSpawnSuccess, C::MSG_GET_PLAYER_SPAWN_SUCCESS);
    feed(j.OnCharacterDestroyError, C::MSG_GET_CHARACTER_DESTROYED_ERROR);
    feed(j.OnTimeSyncError, C::MSG_GET_TIME_SYNC_ERROR);
    feed(j.OnTimeSyncSuccess, C::MSG_GET_TIME_SYNC_SUCCESS);
    // Event and code names do not always mirror each other: the start of a game comes from
    // OnGameStartSpawnReceived and the time sync push from OnTimeyncSpawnReceived. When tracing a
    // callback, search for its code here rather than guessing the event's name.
    feed(j.OnPlayerSpawnReceived, C::MSG_PLAYER_SPAWN_RECEIVED);
    feed(j.OnGameStartSpawnReceived, C::MSG_START_GAME_RECEIVED);
    feed(j.OnTimeyncSpawnReceived, C::MSG_TIME_SYNC_RECEIVED);
    feed(j.OnCardUpgradeReceived, C::MSG_CARD_UPGRADE_RECEIVED);
    feed(j.OnUpgradeCardSuccess, C::MSG_CARD_UPGRADE_SUCCESS);
    feed(j.OnUpgradeCardError, C::MSG_CARD_UPGRADE_ERROR);
    feed(j.OnBuySpellSuccess, C::MSG_BUY_SPELL_SUCCESS);
    feed(j.OnBuySpellError, C::MSG_BUY_SPELL_ERROR);
    feed(j.OnBuySaveCharSlotSuccess, C::MSG_BUY_SAVE_CHAR_SLOT_SUCCESS);
    feed(j.OnBuySaveCharSlotError, C::MSG_BUY_SAVE_CHAR_SLOT_ERROR);
    // Play again has three codes: this push, which MatchHub takes with a table and a player, and
    // the success and error of the player's own request below.
    feed(j.OnPlayAgain, C::MSG_PLAY_AGAIN);
    feed(j.OnPlayAgainSuccess, C::MSG_PLAY_AGAIN_SUCCESS);
    feed(j.OnPlayAgainError, C::MSG_PLAY_AGAIN_ERROR);
    feed(j.OnWatchVedioSuccess, C::MSG_WATCH_VEDIO_SUCCESS);
    feed(j.OnWatchVedioError, C::MSG_WATCH_VEDIO_ERROR);
    feed(j.OnGetCharacterSuccess, C::MSG_GET_CHAR_SUCCESS);
    feed(j.OnGetCharacterError, C::MSG_GET_CHAR_ERROR);
    feed(j.OnGetArenaDetailError, C::MSG_GET_ARENA_ERROR);
    feed(j.OnGetTutorialEndSuccess, C::MSG_GET_TUTORIAL_END_SUCCESS);
    feed(j.OnGetTutorialEndError, C::MSG_GET_TUTORIAL_END_ERROR);
    feed(j.OnGetGameStuffError, C::MSG_GET_GAME_STUFF_ERROR);
    feed(j.OnGetGameMessageError, C::MSG_GET_GAME_MESSAGE_ERROR);
    feed(j.OnCancelRematchSuccess, C::MSG_GET_CANCEL_REMATCH_SUCCESS);
    feed(j.OnCancelRematchError, C::MSG_GET_CANCEL_REMATCH_ERROR);
    // This code has no MSG_ prefix, so a search for that prefix passes over it.
    feed(j.onRematchCancelReceived, C::REMATCH_CANCELLED);
    feed(j.OnPurchaseChestError, C::MSG_PURCHASE_CHEST_ERROR);
    feed(j.OnGetTournamentSuccess, C::MSG_GET_TOURNAMENT_SUCCESS);
    feed(j.OnGetTournamentError, C::MSG_GET_TOURNAMENT_ERROR);
    feed(j.OnDefaultCharacterSuccess, C::MSG_SET_CHARACTER_DEFAULT_SUCCESS);
    feed(j.OnDefaultCharacterError, C::MSG_SET_CHARACTER_DEFAULT_ERROR);
    feed(j.IncomingServerNotification, C::MSG_ADMIN_MESSAGE);
    feed(j.OnTournamentInfoReceived, C::MSG_TOURNAMENT_INFO);
    feed(j.OnGetButtonsIndexReceived, C::MSG_BUTTON_ORDER_RECEIVED);
    feed(j.OnPlayerBetReceived, C::MSG_PLAYER_BET_RECEIVED);
    feed(j.OnPlayerTurnReceived, C::MSG_PLAYER_TURN_RECEIVED);
    feed(j.OnMoneyDistributionReceived, C::MSG_MONEY_DISTRIBUTION_RECEIVED);
    feed(j.OnPlayerUpdateMoneyReceived, C::MSG_PLAYER_MONEY_UPDATE_RECEIVED);
    feed(j.OnOfferReceived, C::MSG_OFFER_RECEIVED);
    feed(j.OnPlayerAchievementCompleteReceived, C::MSG_ACHIEVEMENT_COMPLETE_RECEIVED);
    feed(j.OnPlayerTurnUpdateReceived, C::MSG_PLAYER_TURN_UPDATE_RECEIVED);
    feed(j.OnChatActionError, C::MSG_CHAT_ACTION_ERROR);
    feed(j.OnChatActionSuccess, C::MSG_CHAT_ACTION_SUCCESS);
    feed(j.OnGetInvitationListSuccess, C::MSG_INVITATION_LIST_SUCCESS);
    feed(j.OnPlayerInfoSuccess, C::MSG_PLAYER_INFO_SUCCESS);
    feed(j.OnPlayerInfoError, C::MSG_PLAYER_INFO_ERROR);
    feed(j.OnChestInfoSuccess, C::MSG_CHEST_INFO_SUCCESS);
    feed(j.OnOpenChestSuccess, C::MSG_OPEN_CHEST_SUCCESS);
    feed(j.OnGetLeaderBoardSuccess, C::MSG_LEADER_BOARD_SUCCESS);
    feed(j.OnGetAchievementDataSuccess, C::MSG_ACHIEVEMENT_DATA_SUCCESS);
    feed(j.OnGetInAppProductList, C::MSG_INAPP_PRODUCT_LIST);
    feed(j.OnSyncGameCenterAccountSuccess, C::MSG_GAMECENTER_ACCOUNT_SYNC_SUCCESS);
    feed(j.OnPlayerSpawnError, C::MSG_GET_PLAYER_SPAWN_ERROR);
    feed(j.OnPlayerSaveError, C::MSG_GET_PLAYER_SAVE_ERROR);
    feed(j.OnPlayerSaveSuccess, C::MSG_GET_PLAYER_SAVE_SUCCESS);
    feed(j.OnCharacterDestroySuccess, C::MSG_GET_CHARACTER_DESTROYED_SUCCESS);
    feed(j.OnPlayerSpellReceived, C::MSG_PLAYER_SPELL_RECEIVED);
    feed(j.OnPlayerArenaChangedReceived, C::MSG_PLAYER_ARENA_CHANGED_RECEIVED);
    feed(j.OnGameStuffReceived, C::MSG_GAME_STUFF_RECEIVED);
    feed(j.OnGetArenaDetailSuccess, C::MSG_GET_ARENA_SUCCESS);
    feed(j.OnGetGameStuffSuccess, C::MSG_GET_GAME_STUFF_SUCCESS);
    feed(j.OnGetGameMessageSuccess, C::MSG_GET_GAME_MESSAGE_SUCCESS);
    feed(j.OnPurchaseCharacterSuccess, C::MSG_PURCHASE_CHARACTER_SUCCESS);
    feed(j.OnPurchaseCharacterError, C::MSG_PURCHASE_CHARACTER_ERROR);
    feed(j.OnPurchaseChestSuccess, C::MSG_PURCHASE_CHEST_SUCCESS);
    feed(j.OnPurchaseCoinSuccess, C::MSG_PURCHASE_COIN_SUCCESS);
    feed(j.OnPurchaseCoinError, C::MSG_PURCHASE_COIN_ERROR);

    // Every row the table calls subscribed is fed exactly once here.
    for (const CallbackRow& row : CallbackTable::Rows()) {
        // Codes that come only from elsewhere, such as the tutorial steps connected in
        // InitTutorialJabberEvent, are not marked here, so their rows must carry a feed other than
        // Feed::Subscribed.
        const bool fed = feed.Fed().test(static_cast<std::size_t>(row.code));
        // The comparison catches both directions. A marked code whose row is not Subscribed is
        // reported as fed but not in the table, and a Subscribed row without a mark as missing.
        // Either way the mismatch shows when the enqueuers are set up, not when a message fails to
        // arrive.
        if (fed != (row.feed == Feed::Subscribed))
            throw std::logic_error("enqueuer of " + std::string(CallbackName(row.code)) +
                                   (fed ? " fed but not in the table" : " missing"));
    }
}

// Drops the subscriptions of an earlier tutorial first, so calling this twice with the same feed
// still queues each step once. Only a pointer to the feed is kept: it must stay alive until
// UnSubscribeTutorialJabberEvent has run.
void MainApp::InitTutorialJabberEvent(TutorialFeed& tutorial) {
    UnSubscribeTutorialJabberEvent();
    m_tutorialManager = &tutorial;
    // Connect is used directly because the tokens are needed for removal, and Feeder would discard
    // them. The braces evaluate from left to right, so position in the list is the token's index.
    // The first three events share codes with the engine's pushes and reach the same handlers, but
    // the tutorial's table does not pass through the chat filter. With no engine as sender, all
    // nine are queued for the current login.
    tutorialTokens_ = {
        Connect(*this, tutorial.OnTableInformationReceivedTutorial,
                C::MSG_TABLE_INFORMATION_RECEIVED),
        Connect(*this, tutorial.OnCharacterSpawnedTutorial, C::MSG_PLAYER_SPAWN_RECEIVED),
        Connect(*this, tutorial.OnCharacterSpellReceivedTutorial, C::MSG_PLAYER_SPELL_RECEIVED),
        Connect(*this, tutorial.OnShowWelcomeNoteTutorial, C::MSG_SHOW_WELCOME_NOTE_TUTORIAL),
        Connect(*this, tutorial.OnShowGameAimTutorial, C::MSG_SHOW_TUTORIAL_AIM),
        Connect(*this, tutorial.OnShowOpenCardTutorial, C::MSG_SHOW_TUTORIAL_OPEN_CARDS),
        Connect(*this, tutorial.OnShowSelectCardTutorial, C::MSG_SHOW_TUTORIAL_SELECT_CARDS),
        Connect(*this, tutorial.OnShowSpellDeployementTutorial, C::MSG_SHOW_TUTORIAL_SPELL),
        Connect(*this, tutorial.OnEndTutorial, C::MSG_SHOW_TUTORIAL_END),
    };
}

// Does nothing when no tutorial is connected, so it can be called before the first connection or
// twice in a row.
void MainApp::UnSubscribeTutorialJabberEvent() {
    if (m_tutorialManager == nullptr)
        return;
    // The indexes repeat the order of the list in InitTutorialJabberEvent, from 0 for the table to
    // 8 for the end. An event inserted in the middle there shifts every later index here, and a
    // wrong one would hand an event another event's token.
    m_tutorialManager->OnTableInformationReceivedTutorial.Remove(tutorialTokens_.at(0));
    m_tutorialManager->OnCharacterSpawnedTutorial.Remove(tutorialTokens_.at(1));
    m_tutorialManager->OnCharacterSpellReceivedTutorial.Remove(tutorialTokens_.at(2));
    m_tutorialManager->OnShowWelcomeNoteTutorial.Remove(tutorialTokens_.at(3));
    m_tutorialManager->OnShowGameAimTutorial.Remove(tutorialTokens_.at(4));
    m_tutorialManager->OnShowOpenCardTutorial.Remove(tutorialTokens_.at(5));
    m_tutorialManager->OnShowSelectCardTutorial.Remove(tutorialTokens_.at(6));
    m_tutorialManager->OnShowSpellDeployementTutorial.Remove(tutorialTokens_.at(7));
    m_tutorialManager->OnEndTutorial.Remove(tutorialTokens_.at(8));
    // Tokens and pointer are reset together, since a non-null pointer is what tells the next call
    // that there are nine tokens to remove.
    tutorialTokens_.clear();
    m_tutorialManager = nullptr;
}

}  // namespace mavrel
