/*
 * Connects social and content messages to network tasks through small stateless functions. A
 * request handler reads its arguments from the wiring where it needs them, makes one task, relays
 * the task's outcome events to those of w.Self(), hands over the arguments and starts the task
 * last. The push handlers do the same without arguments, since they wait for the server to speak
 * first. AddSocialFamily registers both kinds: requests under a message code, pushes under a
 * numbered listener slot. Buying a gift spans the two, because the request is sent by one handler
 * and its result arrives through another.
 */
#include "protocol/meta/AssociateFacebookNotifierTask.h"
#include "protocol/meta/ButtonsOrderListenerTask.h"
#include "protocol/meta/BuyGiftItemResponseListenerTask.h"
#include "protocol/meta/BuyGiftItemTask.h"
#include "protocol/meta/FriendInvitationListenerTask.h"
#include "protocol/meta/GameCenterCheckTask.h"
#include "protocol/meta/GameStuffTask.h"
#include "protocol/meta/GetGameMessageTask.h"
#include "protocol/meta/GetGameStuffTask.h"
#include "protocol/meta/GetGiftStoreItemsTask.h"
#include "protocol/meta/GetGiftsStoreHashTask.h"
#include "protocol/meta/GetInvitationListTask.h"
#include "protocol/meta/GetZolviGameLeaderBoardTask.h"
#include "protocol/meta/InviteCancellReceivedListentask.h"
#include "protocol/meta/InviteFriendsToPrivateTableTask.h"
#include "protocol/meta/LeaderboardFriendInfoTask.h"
#include "protocol/meta/RefreshLeaderBoardListenerTask.h"
#include "protocol/meta/ServerNotificationListenerTask.h"
#include "protocol/meta/SyncGoogleTask.h"
#include "session/game/GameDispatchTable.h"

namespace mavrel {

namespace {

using Text1 = GenericMessage1<std::string>;
using Text2 = GenericMessage2<std::string, std::string>;

// Goes to the table the friends are invited to.
void InviteFriends(const GameWiring& w) {
    // The payload is read as two strings, so whoever posts MSG_INVITE_FRIENDS has to post this
    // message type.
    const auto& d = w.Data<Text2>();
    auto task = w.Make<InviteFriendsToPrivateTableTask>();
    // Both outcomes are connected before Start, so no answer can come in while there is nowhere to
    // send it. The other handlers keep the same order.
    w.Relay(task->OnInviteFriendsToPrivateTableSuccess,
            w.Self().OnInviteFriendsToPrivateTableSuccess);
    w.Relay(task->OnInviteFriendsToPrivateTableError, w.Self().OnInviteFriendsToPrivateTableError);
    task->InviteFriend(d.Data(), d.Data2());
    task->Start();
}

void SyncGoogle(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage3<std::string, std::string, std::string>>();
    auto task = w.Make<SyncGoogleTask>();
    w.Relay(task->onSyncGoogleTaskSuccess, w.Self().OnSyncGoogleAccountSuccess);
    w.Relay(task->onSyncGoogleTaskError, w.Self().OnSyncGoogleAccountError);
    // The game goes in second place, between the first string and the other two. A swapped string
    // would still compile, as they share one type.
    task->SyncWithGoogle(d.Data(), w.Game(), d.Data2(), d.Data3());
    task->Start();
}

void SyncGameCenter(const GameWiring& w) {
    // Eight fields of one type give the compiler nothing to check, so the order in which the
    // sender fills them is the whole contract with gameCenterCheck.
    const auto& d = w.Data<GenericMessage8<std::string, std::string, std::string, std::string,
                                           std::string, std::string, std::string, std::string>>();
    auto task = w.Make<GameCenterCheckTask>();
    w.Relay(task->OnGameCenterSuccess, w.Self().OnSyncGameCenterAccountSuccess);
    w.Relay(task->OnGameCenterError, w.Self().OnSyncGameCenterAccountError);
    // Here the game comes first and the eight strings follow in payload order, unlike the Google
    // call above.
    task->gameCenterCheck(w.Game(), d.Data(), d.Data2(), d.Data3(), d.Data4(), d.Data5(), d.Data6(),
                          d.Data7(), d.Data8());
    task->Start();
}

void AssociateFacebook(const GameWiring& w) {
    // The first field is a flag and not a text; it becomes the first argument of AssociateFB.
    const auto& d = w.Data<GenericMessage4<bool, std::string, std::string, std::string>>();
    auto task = w.Make<AssociateFacebookNotifierTask>();
    // The success event is relayed with its own log level and text, while the error event below
    // uses Relay's defaults.
    w.Relay(task->onAssociateFacebookNotifierTaskSuccess, w.Self().OnAssoFBSuccess, LogLevel::Error,
            " From ZGJ : AssociateFBSuccess >>> ");
    w.Relay(task->onAssociateFacebookNotifierTaskError, w.Self().OnAssoFBError);
    // The game sits in the middle: the flag and first string go before it, the last two strings
    // after it.
    task->AssociateFB(d.Data(), d.Data2(), w.Game(), d.Data3(), d.Data4());
    task->Start();
}

// The game is the only argument, so the payload is not read. The next three handlers work in the
// same way.
void LeaderBoard(const GameWiring& w) {
    auto task = w.Make<GetZolviGameLeaderBoardTask>();
    w.Relay(task->OnGetLeaderBoardSuccess, w.Self().OnGetLeaderBoardSuccess);
    w.Relay(task->OnGetLeaderBoardError, w.Self().OnGetLeaderBoardError);
    task->GetLeaderBoard(w.Game());
    task->Start();
}

void Invitations(const GameWiring& w) {
    auto task = w.Make<GetInvitationListTask>();
    w.Relay(task->OnGetInvitationListSuccess, w.Self().OnGetInvitationListSuccess);
    w.Relay(task->OnGetInvitationListError, w.Self().OnGetInvitationListError);
    task->GetInvitationList(w.Game());
    task->Start();
}

void GameStuff(const GameWiring& w) {
    auto task = w.Make<GetGameStuffTask>();
    w.Relay(task->OnGameStuffSuccess, w.Self().OnGetGameStuffSuccess);
    w.Relay(task->OnGameStuffError, w.Self().OnGetGameStuffError);
    task->GetGameStuff(w.Game());
    task->Start();
}

void GameMessage(const GameWiring& w) {
    auto task = w.Make<GetGameMessageTask>();
    w.Relay(task->OnGameMessageSuccess, w.Self().OnGetGameMessageSuccess);
    w.Relay(task->OnGameMessageError, w.Self().OnGetGameMessageError);
    task->GetGameMessage(w.Game());
    task->Start();
}

void FriendTableInfo(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<LeaderboardFriendInfoTask>();
    w.Relay(task->OnGetLeaderboardFriendInfoSuccess, w.Self().OnGetLeaderboardFriendInfoSuccess);
    w.Relay(task->OnGetLeaderboardFriendInfoError, w.Self().OnGetLeaderboardFriendInfoError);
    // The payload's string comes before the game in this call.
    task->getLeaderboardFriendInfo(d.Data(), w.Game());
    task->Start();
}

// The gift store lives on the chat server's own host.
void GiftsStoreHash(const GameWiring& w) {
    auto task = w.Make<GetGiftsStoreHashTask>();
    w.Relay(task->OnGetGiftsHashSuccess, w.Self().OnGetGiftsHashSuccess);
    w.Relay(task->OnGetGiftsHashError, w.Self().OnGetGiftsHashError);
    task->GetGiftsStoreHash(w.Base());
    task->Start();
}

void GiftsStoreItems(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<GetGiftStoreItemsTask>();
    w.Relay(task->OnGetGiftsItemsSuccess, w.Self().OnGetGiftsItemsSuccess);
    w.Relay(task->OnGetGiftsItemsError, w.Self().OnGetGiftsItemsError);
    // Like the hash request, this one is addressed with Base() and not Game(); the payload's
    // string says what to fetch.
    task->getGiftsStoreItems(w.Base(), d.Data());
    task->Start();
}

// The outcome of a purchase comes as a push, so nothing is relayed, and a
// time-out forces no logout.
void BuyGift(const GameWiring& w) {
    // BuyGiftItem takes a pointer, so the payload is copied into a local whose address can be
    // passed. That address is good only until this function returns.
    SendGiftInfo gift = w.Data<GenericMessage1<SendGiftInfo>>().Data();
    auto task = w.Make<BuyGiftItemTask>(false);
    task->BuyGiftItem(w.Base(), &gift);
    task->Start();
}

void InvitationPush(const GameWiring& w) {
    // As in BuyGift, false means that a time-out forces no logout. A listener may wait long for a
    // push that nobody has caused yet, so silence must not end the session.
    auto task = w.Make<FriendInvitationListenerTask>(false);
    w.Relay(task->OnFriendInvitationReceived, w.Self().OnFriendInvitationReceived);
    task->Start();
}

void InvitationCancelPush(const GameWiring& w) {
    auto task = w.Make<InviteCancellReceivedListentask>(false);
    // The event has a different name on each side, so a search for one of them does not find the
    // other.
    w.Relay(task->onInviteCancellReceived, w.Self().OnFriendInvitationCancelReceived);
    task->Start();
}

void LeaderBoardRefreshPush(const GameWiring& w) {
    auto task = w.Make<RefreshLeaderBoardListenerTask>(false);
    w.Relay(task->OnUpdateLeaderBoardReceived, w.Self().OnUpdateLBReceived);
    task->Start();
}

void GiftBoughtPush(const GameWiring& w) {
    auto task = w.Make<BuyGiftItemResponseListenerTask>(false);
    // These two events are the only place in this family where the result of BuyGift surfaces.
    // Without this listener a purchase would be sent and its outcome never reported.
    w.Relay(task->OnBuyGiftError, w.Self().OnBuyGiftError);
    w.Relay(task->OnBuyGiftSuccess, w.Self().OnBuyGiftSuccess);
    task->Start();
}

void ButtonOrderPush(const GameWiring& w) {
    auto task = w.Make<ButtonsOrderListenerTask>(false);
    w.Relay(task->OnGetButtonsIndexReceived, w.Self().OnGetButtonsIndexReceived);
    task->Start();
}

void NoticePush(const GameWiring& w) {
    auto task = w.Make<ServerNotificationListenerTask>(false);
    w.Relay(task->IncomingServerNotification, w.Self().IncomingServerNotification);
    task->Start();
}

void GameStuffPush(const GameWiring& w) {
    auto task = w.Make<GameStuffTask>(false);
    // This is the pushed counterpart of GameStuff. It ends in OnGameStuffReceived, while an answer
    // to a request ends in OnGetGameStuffSuccess, so subscribers can tell the two apart.
    w.Relay(task->OnGameStuffReceived, w.Self().OnGameStuffReceived);
    task->Start();
}

}  // namespace

// The rows and listener slots of friends and content: invitations, leaderboards, account linking,
// game settings and messages, notices, button order, the gift store.
void AddSocialFamily(GameDispatchTable& table) {
    // All handlers share one signature, so the compiler accepts any of them under any code. The
    // payload type a handler reads must therefore be matched to its code by hand.
    table.Add(MSG_INVITE_FRIENDS, InviteFriends);
    table.Add(MSG_SYNC_GOOGLE, SyncGoogle);
    table.Add(MSG_SYNC_GAMECENTER, SyncGameCenter);
    table.Add(MSG_ASSO_FB, AssociateFacebook);
    table.Add(MSG_GET_LEADER_BOARD, LeaderBoard);
    table.Add(MSG_GET_INVITATIONLIST, Invitations);
    table.Add(MSG_GET_GAME_STUFF, GameStuff);
    table.Add(MSG_GET_GAME_MESSAGE, GameMessage);
    table.Add(MSG_FRIEND_TABLE_INFO, FriendTableInfo);
    table.Add(MSG_GET_GIFTS_STORE_HASH, GiftsStoreHash);
    table.Add(MSG_GET_GIFTS_STORE_ITEMS, GiftsStoreItems);
    table.Add(MSG_BUY_GIFT, BuyGift);
    // The slot numbers do not overlap with those AddTableFamily takes, which are 10, 11, 16 and
    // 23.
    table.AddListener(1, InvitationPush);
    table.AddListener(2, InvitationCancelPush);
    table.AddListener(6, LeaderBoardRefreshPush);
    table.AddListener(13, GiftBoughtPush);
    table.AddListener(18, ButtonOrderPush);
    table.AddListener(19, NoticePush);
    table.AddListener(24, GameStuffPush);
}

}  // namespace mavrel
