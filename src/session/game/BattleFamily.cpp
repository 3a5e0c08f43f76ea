/*
 * Turns posted battle requests into protocol tasks and the server's battle pushes into client
 * events. AddBattleFamily stores a plain function for each request id and listener slot, to be
 * called with a GameWiring that holds the message and the client. A request function reads its
 * payload if it needs one, makes the task, relays the task's success and error events to the
 * client, hands over the values and starts the task. A refused payload or a lacking connection
 * throws GameDispatchError before anything starts.
 */
#include "protocol/match/BuySaveCharacterSlotTask.h"
#include "protocol/match/BuySpellNotifierTask.h"
#include "protocol/match/CharacterDeckSelectTask.h"
#include "protocol/match/GameChatActionsTask.h"
#include "protocol/match/GetCancelRematch.h"
#include "protocol/match/GetCharacterDetailsTask.h"
#include "protocol/match/GetPlayerInfoTask.h"
#include "protocol/match/PlayAgainListenerTask.h"
#include "protocol/match/PlayAgainTask.h"
#include "protocol/match/PlayerSpawnListnerTask.h"
#include "protocol/match/SaveCharacterTask.h"
#include "protocol/match/SendPlayerDestroyedTask.h"
#include "protocol/match/SpellReceivedListnerTask.h"
#include "protocol/match/SyncTimeTask.h"
#include "protocol/match/TablePushListeners.h"
#include "protocol/match/TimeSyncListenerTask.h"
#include "protocol/match/ZolviGameWinnerListenerTask.h"
#include "protocol/match/playerSpawnTask.h"
#include "session/game/GameDispatchTable.h"

namespace mavrel {

namespace {

// Data compares types exactly, so rows using this need a first value of type Jid; a record with
// the address as std::string is refused.
template <class Second>
using AtTable = GenericMessage2<Jid, Second>;

// The pattern of the request rows below: payload first, so that a bad one throws before a task
// exists; relays next, so that no event raised after Start is missed; Start last.
void PlayerInfo(const GameWiring& w) {
    const auto& d = w.Data<AtTable<std::string>>();
    auto task = w.Make<GetPlayerInfoTask>();
    w.Relay(task->OnPlayerInfoSuccess, w.Self().OnPlayerInfoSuccess);
    w.Relay(task->OnPlayerInfoError, w.Self().OnPlayerInfoError);
    task->GetPlayerInfo(d.Data(), d.Data2());
    task->Start();
}

// Never calls Data, so the message may come without a payload; the game component is the only
// argument.
void CharacterDetails(const GameWiring& w) {
    auto task = w.Make<GetCharacterDetailsTask>();
    w.Relay(task->OnGetCharacterSuccess, w.Self().OnGetCharacterSuccess);
    w.Relay(task->OnGetCharacterError, w.Self().OnGetCharacterError);
    task->GetZolviGameCharacterDetails(w.Game());
    task->Start();
}

// Addressed to Base, the chat server's own host, where CharacterDetails uses Game; the two can
// differ because Game goes through the virtual getGameServer.
void DefaultDeck(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage1<std::string>>();
    auto task = w.Make<CharacterDeckSelectTask>();
    // Relay compiles only if both events carry the same record type; two events of one record type
    // could still be swapped unnoticed.
    w.Relay(task->OnCharacterSetToDefaultSuccess, w.Self().OnDefaultCharacterSuccess);
    w.Relay(task->OnCharacterSetToDefaultError, w.Self().OnDefaultCharacterError);
    task->sendCharacterToDefault(w.Base(), d.Data());
    task->Start();
}

void Deploy(const GameWiring& w) {
    const auto& d = w.Data<AtTable<PlayerSpawnInfo>>();
    auto task = w.Make<playerSpawnTask>();
    w.Relay(task->OnPlayerSpawnSuccess, w.Self().OnPlayerSpawnSuccess);
    w.Relay(task->OnPlayerSpawnError, w.Self().OnPlayerSpawnError);
    task->sendPlayerSpawn(d.Data(), d.Data2());
    task->Start();
}

void Save(const GameWiring& w) {
    const auto& d = w.Data<AtTable<SaveCharacterStruct>>();
    auto task = w.Make<SaveCharacterTask>();
    w.Relay(task->OnPlayerSavedSuccess, w.Self().OnPlayerSaveSuccess);
    w.Relay(task->OnPlayerSavedError, w.Self().OnPlayerSaveError);
    task->sendPlayerSpawn(d.Data(), d.Data2());
    task->Start();
}

void BuySpell(const GameWiring& w) {
    const auto& d = w.Data<AtTable<std::int32_t>>();
    auto task = w.Make<BuySpellNotifierTask>();
    w.Relay(task->OnBuySpellSuccess, w.Self().OnBuySpellSuccess);
    w.Relay(task->OnBuySpellError, w.Self().OnBuySpellError);
    task->sendBuySpell(d.Data(), d.Data2());
    task->Start();
}

// Takes the same payload type as BuySpell, so the type check can't tell the two apart; only the
// message id picks the right row.
void BuySaveSlot(const GameWiring& w) {
    // Written before the payload check, so the line appears even when Data or Make then throws.
    Log::Error("MSG_SEND_BUY_SAVE_CHARACTER_SLOT");
    const auto& d = w.Data<AtTable<std::int32_t>>();
    auto task = w.Make<BuySaveCharacterSlotTask>();
    w.Relay(task->OnBuySaveCharSlotSuccess, w.Self().OnBuySaveCharSlotSuccess);
    w.Relay(task->OnBuySaveCharSlotError, w.Self().OnBuySaveCharSlotError);
    task->sendBuySpell(d.Data(), d.Data2());
    task->Start();
}

void TimeSync(const GameWiring& w) {
    const auto& d = w.Data<AtTable<std::string>>();
    auto task = w.Make<SyncTimeTask>();
    w.Relay(task->OnSyncTimeSuccess, w.Self().OnTimeSyncSuccess);
    w.Relay(task->OnSyncTimeError, w.Self().OnTimeSyncError);
    task->sendSyncTime(d.Data(), d.Data2());
    task->Start();
}

// The log goes to the game component, whatever table the payload names.
void LogUpload(const GameWiring& w) {
    // The payload must still carry a Jid as its first value, or the exact type check refuses it,
    // although only Data2 is used.
    const auto& d = w.Data<AtTable<CharacterDestroyedInfo>>();
    auto task = w.Make<SendPlayerDestroyedTask>();
    w.Relay(task->OnSendPlayerDestroyedSuccess, w.Self().OnCharacterDestroySuccess);
    w.Relay(task->OnSendPlayerDestroyedError, w.Self().OnCharacterDestroyError);
    task->sendSendPlayerDestroyed(w.Game(), d.Data2());
    task->Start();
}

void PlayAgain(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage1<Jid>>();
    auto task = w.Make<PlayAgainTask>();
    w.Relay(task->OnPlayAgainSuccess, w.Self().OnPlayAgainSuccess);
    w.Relay(task->OnPlayAgainError, w.Self().OnPlayAgainError);
    task->PlayAgain(d.Data());
    task->Start();
}

void CancelRematch(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage1<Jid>>();
    auto task = w.Make<GetCancelRematch>();
    w.Relay(task->OnCancelRematchSuccess, w.Self().OnCancelRematchSuccess);
    w.Relay(task->OnCancelRematchError, w.Self().OnCancelRematchError);
    task->CancelRematch(d.Data());
    task->Start();
}

// All three values are strings, so a swapped order would pass the type check; they reach
// PerformAction as posted.
void ChatAction(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage3<std::string, std::string, std::string>>();
    auto task = w.Make<GameChatActionsTask>();
    w.Relay(task->OnChatActionSuccess, w.Self().OnChatActionSuccess);
    w.Relay(task->OnChatActionError, w.Self().OnChatActionError);
    task->PerformAction(d.Data(), d.Data2(), d.Data3());
    task->Start();
}

// A listener with one event relayed to the client's event.
template <class T, auto From, auto To>
void Listen(const GameWiring& w) {
    // A GameRow is a bare function pointer and can capture nothing, so the task type and both
    // events are template arguments, and each instantiation is a function of its own. The false
    // keeps the forced logout off the task.
    auto task = w.Make<T>(false);
    // From and To are member pointers; shared_ptr has no ->* operator, so the task is dereferenced
    // first.
    w.Relay((*task).*From, w.Self().*To);
    task->Start();
}

using G = ZolviGameJabber;

}  // namespace

// Player info, the character catalogue and default deck, and the battle:
// deploys, saves, purchases, clock and log, result, rematch and table chat.
void AddBattleFamily(GameDispatchTable& table) {
    // Each id has its own place in the table, so these calls may stand in any order. An id moved
    // here from another family must be removed there, or building the table throws.
    table.Add(MSG_GET_PLAYER_INFO, PlayerInfo);
    table.Add(MSG_GET_CARD_DETAILS, CharacterDetails);
    table.Add(MSG_CANCEL_REMATCH, CancelRematch);
    table.Add(MSG_GAME_CHAT_ACTION, ChatAction);
    table.Add(MSG_SEND_PLAYER_SPAWN, Deploy);
    table.Add(MSG_SEND_TIME_SYNC_SERVER, TimeSync);
    table.Add(MSG_SEND_CHARACTER_DESTROYED, LogUpload);
    table.Add(MSG_SEND_BUY_SPELL, BuySpell);
    table.Add(MSG_SEND_BUY_SAVE_CHARACTER_SLOT, BuySaveSlot);
    table.Add(MSG_PLAY_AGAIN, PlayAgain);
    table.Add(MSG_SAVE_CHARACTER, Save);
    table.Add(MSG_SEND_CHARACTER_TO_DEFAULT, DefaultDeck);
    // The number is the place in the start order, not a message id: slot 3 is stored at index 2.
    // The gaps are open to other families; AddMetaFamily takes 7, 8 and 9, for example.
    table.AddListener(
        3, Listen<LeaderPlayerListenerTask, &LeaderPlayerListenerTask::OnLeaderPlayerReceived,
                  &G::OnLeaderPlayerReceived>);
    table.AddListener(4, Listen<MoneyDistributionListenerTask,
                                &MoneyDistributionListenerTask::OnMoneyDistributionReceived,
                                &G::OnMoneyDistributionReceived>);
    table.AddListener(5,
                      Listen<PlayerTurnListenerTask, &PlayerTurnListenerTask::OnPlayerTurnReceived,
                             &G::OnPlayerTurnReceived>);
    table.AddListener(
        12, Listen<ZolviGameWinnerListenerTask, &ZolviGameWinnerListenerTask::OnWinnerReceived,
                   &G::OnWinnerReceived>);
    table.AddListener(
        14, Listen<ReceiveGiftItemListenerTask, &ReceiveGiftItemListenerTask::OnRecvGiftItemSuccess,
                   &G::OnRecvGiftItemSuccess>);
    table.AddListener(15, Listen<PlayerTurnUpdateListenerTask,
                                 &PlayerTurnUpdateListenerTask::OnPlayerTurnUpdateReceived,
                                 &G::OnPlayerTurnUpdateReceived>);
    table.AddListener(20, Listen<RematchInviteCancellReceivedListentask,
                                 &RematchInviteCancellReceivedListentask::onRematchCancellReceived,
                                 &G::onRematchCancelReceived>);
    table.AddListener(21,
                      Listen<PlayerSpawnListnerTask, &PlayerSpawnListnerTask::OnPlayerSpawnReceived,
                             &G::OnPlayerSpawnReceived>);
    table.AddListener(22, Listen<TimeSyncListenerTask, &TimeSyncListenerTask::OnTimeSyncReceived,
                                 &G::OnTimeyncSpawnReceived>);
    table.AddListener(
        26, Listen<SpellReceivedListnerTask, &SpellReceivedListnerTask::OnPlayerSpellReceived,
                   &G::OnPlayerSpellReceived>);
    // 28 equals kListenerSlots, the highest slot; 29 would throw unless that constant is raised.
    table.AddListener(
        28, Listen<PlayAgainListenerTask, &PlayAgainListenerTask::OnPlayAgain, &G::OnPlayAgain>);
}

}  // namespace mavrel
