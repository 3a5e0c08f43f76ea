// Battle messages: the match model's requests go out unchanged; replies go to
// the head of the running match model's incoming list, pushes to its tail,
// which the match hub does. A reply counts only while the match of the table
// its request was sent for still runs.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Screens.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/characters/CharacterUIManager.h"
#include "device/Log.h"
#include "protocol/meta/ArenaRecords.h"

namespace mavrel {

using C = CallbackMessages;

namespace {

// The error handlers below read this text with At<std::string>, so it must be posted as a
// std::string.
const std::string kNoConnectionText(MainApp::kNoConnection);

}  // namespace

// Requests. A reply of each kind finds its table under its success code.

void MainApp::sendPlayerSpawnData(const Jid& tableId, const PlayerSpawnInfo& spawnInfo_) {
    // Noted before the connection check, so an error that comes back for this request can also be
    // matched to its table; ReplyToHub looks the table up for failures as well as successes.
    NoteRequestTable(C::MSG_GET_PLAYER_SPAWN_SUCCESS, tableId);
    // With no connection, nothing is sent. The error values name the card, so the match model can
    // tell which spawn failed.
    if (CanPost(C::MSG_GET_PLAYER_SPAWN_ERROR,
                PlayerSpawnErrorInfo{spawnInfo_.cardId, kNoConnectionText}))
        m_jabber->sendSpawnPlayer(tableId, spawnInfo_);
}

// Works as sendPlayerSpawnData does, but under the save code, so a save and a spawn waiting at the
// same time are noted apart.
void MainApp::sendCharacterSavedData(const Jid& tableId, const SaveCharacterStruct& spawnInfo_) {
    NoteRequestTable(C::MSG_GET_PLAYER_SAVE_SUCCESS, tableId);
    // The save error reuses the spawn error's struct, whose first field is text: an elementId of
    // 42 travels as "42" where a spawn puts its cardId.
    if (CanPost(C::MSG_GET_PLAYER_SAVE_ERROR,
                PlayerSpawnErrorInfo{std::to_string(spawnInfo_.elementId), kNoConnectionText}))
        m_jabber->sendSavedCharacter(tableId, spawnInfo_);
}

void MainApp::sendTimeSyncData(const Jid& tableId, const std::string& timeDiffInfo_) {
    NoteRequestTable(C::MSG_GET_TIME_SYNC_SUCCESS, tableId);
    if (CanPost(C::MSG_GET_TIME_SYNC_ERROR, kNoConnectionText))
        m_jabber->setTimeSyncToServer(tableId, timeDiffInfo_);
}

// The error here is plain text, so unlike a spawn or save error it does not say which character
// the request was about.
void MainApp::sendCharacterDestroyedData(const Jid& tableId,
                                         const CharacterDestroyedInfo& destroyedInfo_) {
    NoteRequestTable(C::MSG_GET_CHARACTER_DESTROYED_SUCCESS, tableId);
    if (CanPost(C::MSG_GET_CHARACTER_DESTROYED_ERROR, kNoConnectionText))
        m_jabber->sendCharacterDestroyed(tableId, destroyedInfo_);
}

// The two answers differ in type: success brings a std::int32_t and failure a std::string, and the
// handlers below must read them as such.
void MainApp::sendBuySpell(const Jid& tableId, std::int32_t diamondCost) {
    NoteRequestTable(C::MSG_BUY_SPELL_SUCCESS, tableId);
    if (CanPost(C::MSG_BUY_SPELL_ERROR, kNoConnectionText))
        m_jabber->setBuySpellToServer(tableId, diamondCost);
}

void MainApp::sendBuySaveCharSlot(const Jid& tableId, std::int32_t diamondCost) {
    NoteRequestTable(C::MSG_BUY_SAVE_CHAR_SLOT_SUCCESS, tableId);
    if (CanPost(C::MSG_BUY_SAVE_CHAR_SLOT_ERROR, kNoConnectionText))
        m_jabber->setBuySaveCharSloToServer(tableId, diamondCost);
}

// No table is noted, because the handlers of the answer work on the player's cards and do not go
// through ReplyToHub.
void MainApp::sendUpgradeCharacterData(const std::string& characterId) {
    // The values after the code must keep the order and types that HandleCardUpgradeError reads:
    // the text first, then the flag for offering gems. False makes a lost connection show its text
    // and not the gem shop dialog.
    if (CanPost(C::MSG_CARD_UPGRADE_ERROR, kNoConnectionText, false))
        m_jabber->setUpgradeCharacterToServer(characterId);
}

// The requested string goes along with the error as its second value, which
// HandleSetCharacterToDefaultError expects to find there.
void MainApp::sendCharacterSetToDefault(const std::string& defaultCharStr) {
    if (CanPost(C::MSG_SET_CHARACTER_DEFAULT_ERROR, kNoConnectionText, defaultCharStr))
        m_jabber->sendCharacterSetToDefault(defaultCharStr);
}

// Replies, to the head of the match model's incoming list.

template <class T, class Op>
void MainApp::ReplyToHub(const CallbackValues& v, CallbackMessages kind, Op op) {
    // T must be the type the message was posted with. Callers name it explicitly, while Op is
    // deduced from the member function pointer.
    const T& value = v.At<T>(1);
    auto* hub = Hub();
    // The kind is the success code even when an error is delivered, since requests note their
    // table under that code. Without a hub, or with a reply for another match, the value is
    // dropped silently.
    if (hub != nullptr && ReplyForRunningMatch(kind))
        (hub->*op)(value);
}

// Reached by a failed spawn; the success code passed here is the lookup key, not the outcome.
void MainApp::HandlePlayerSpawnError(const CallbackValues& v) {
    ReplyToHub<PlayerSpawnErrorInfo>(v, C::MSG_GET_PLAYER_SPAWN_SUCCESS,
                                     &MatchHub::OnPlayerSpawnError);
}

void MainApp::HandlePlayerSpawnSuccess(const CallbackValues& v) {
    ReplyToHub<PlayerSpawnInfo>(v, C::MSG_GET_PLAYER_SPAWN_SUCCESS,
                                &MatchHub::OnPlayerSpawnSuccess);
}

void MainApp::HandlePlayerSaveError(const CallbackValues& v) {
    ReplyToHub<PlayerSpawnErrorInfo>(v, C::MSG_GET_PLAYER_SAVE_SUCCESS,
                                     &MatchHub::OnPlayerSaveError);
}

void MainApp::HandlePlayerSaveSuccess(const CallbackValues& v) {
    ReplyToHub<SaveCharacterStruct>(v, C::MSG_GET_PLAYER_SAVE_SUCCESS,
                                    &MatchHub::OnPlayerSaveSuccess);
}

void MainApp::HandleCharacterDestroyedError(const CallbackValues& v) {
    ReplyToHub<std::string>(v, C::MSG_GET_CHARACTER_DESTROYED_SUCCESS,
                            &MatchHub::OnCharacterDestroyedError);
}

void MainApp::HandleCharacterDestroyedSuccess(const CallbackValues& v) {
    ReplyToHub<CharacterDestroyedInfo>(v, C::MSG_GET_CHARACTER_DESTROYED_SUCCESS,
                                       &MatchHub::OnCharacterDestroyedSuccess);
}

void MainApp::HandleTimeSyncError(const CallbackValues& v) {
    ReplyToHub<std::string>(v, C::MSG_GET_TIME_SYNC_SUCCESS, &MatchHub::OnTimeSyncError);
}

void MainApp::HandleTimeSyncSuccess(const CallbackValues& v) {
    ReplyToHub<std::string>(v, C::MSG_GET_TIME_SYNC_SUCCESS, &MatchHub::OnTimeSyncSuccess);
}

void MainApp::HandleBuySpellSuccess(const CallbackValues& v) {
    ReplyToHub<std::int32_t>(v, C::MSG_BUY_SPELL_SUCCESS, &MatchHub::OnBuySpellSuccess);
}

void MainApp::HandleBuySpellError(const CallbackValues& v) {
    ReplyToHub<std::string>(v, C::MSG_BUY_SPELL_SUCCESS, &MatchHub::OnBuySpellError);
}

void MainApp::HandleBuySaveCharSlotSuccess(const CallbackValues& v) {
    ReplyToHub<std::int32_t>(v, C::MSG_BUY_SAVE_CHAR_SLOT_SUCCESS,
                             &MatchHub::OnBuySaveCharSlotSuccess);
}

void MainApp::HandleBuySaveCharSlotError(const CallbackValues& v) {
    ReplyToHub<std::string>(v, C::MSG_BUY_SAVE_CHAR_SLOT_SUCCESS,
                            &MatchHub::OnBuySaveCharSlotError);
}

// Pushes, to the tail of the match model's incoming list. A battle push
// names no table: the table that sent it must be the running match's. The
// engine queues each with its sender; only the tutorial's feed queues its
// fabricated ones without, and the tutorial's local table is always its own.

template <class T, class Op>
void MainApp::PushToHub(const CallbackValues& v, Op op) {
    // Values count from 1: the payload is the first and the sender's address the second.
    const T& value = v.At<T>(1);
    // A count of 1 means payload without sender, which marks the tutorial's feed. Value 2 must not
    // be read then, so the sender stays an empty Jid.
    const bool tutorial = v.Count() == 1;
    // The resource is cut off before comparing, so a push from "t5@game/x" is checked as
    // "t5@game".
    const Jid from = tutorial ? Jid() : v.At<Jid>(2).BareJid();
    auto* hub = Hub();
    if (hub == nullptr)
        return;
    // The hub is asked only after the null check above, and the tutorial skips the question
    // because it has no sender to compare.
    if (!tutorial && !hub->matchTableId(from.Str())) {
        Log::Infof("battle push of table {} dropped: not the running match", from.Str());
        return;
    }
    (hub->*op)(value);
}

void MainApp::HandlePlayerSpawnReceived(const CallbackValues& v) {
    PushToHub<PlayerSpawnInfo>(v, &MatchHub::OnPlayerSpawnReceived);
}

void MainApp::HandlePlayerSpellReceived(const CallbackValues& v) {
    PushToHub<SpellReceivedInfoStruct>(v, &MatchHub::OnPlayerSpellReceived);
}

void MainApp::HandleStartGameReceived(const CallbackValues& v) {
    PushToHub<GameStartStruct>(v, &MatchHub::OnStartGameReceived);
}

// The push carries a std::int32_t, whereas the time sync reply above carries a std::string, so the
// two cannot share a payload type.
void MainApp::HandleTimeSyncReceived(const CallbackValues& v) {
    PushToHub<std::int32_t>(v, &MatchHub::HandleTimeSyncReceived);
}

// The player's cards and arena.

void MainApp::HandlePlayerArenaChangedReceived(const CallbackValues& v) {
    const auto& arena = v.At<ArenaChangedStruct>(1);
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Message", arena.messageToShow, DialogType::GENERAL);
    // Requested again even when there is no shell to show the dialog.
    GetInAppProductList();
}

void MainApp::HandleCardUpgradeSuccess(const CallbackValues& v) {
    const auto& upgrade = v.At<UpgradeCardInfoStruct>(1);
    // A reply without a readable balance keeps the one the player has.
    if (m_currentUser && upgrade.m_gems)
        m_currentUser->SetGems(*upgrade.m_gems);
    // Runs even when no user is set or the balance is missing, so the card changes regardless. A
    // balance of 0 is present and does get stored above.
    CharacterUIManager::Instance().UpdateCharacterData(upgrade);
}

void MainApp::HandleCardUpgradeError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    // True when the failure should lead to the gem shop; the dialog then has its own wording and
    // the posted text is not shown.
    const bool buyGems = v.At<bool>(2);
    if (buyGems) {
        if (auto* shell = Seam<Shell>::Instance())
            shell->showDialog("Buy Gems", "Buy more gems from shop to upgrade your character.",
                              DialogType::GEMS_BUY);
    } else {
        NotifyGeneral(text);
    }
    // Closes the pop-up after either kind of failure, provided the main menu exists.
    if (auto* menu = Seam<MainMenuScreen>::Instance())
        menu->closePopUp();
}

void MainApp::HandleSetCharacterToDefaultError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    (void)v.At<std::string>(2);
    // An empty text shows nothing. The second value, the character string sent with the request,
    // is read but plays no part in the message.
    if (!text.empty())
        NotifyGeneral(text);
}

}  // namespace mavrel
