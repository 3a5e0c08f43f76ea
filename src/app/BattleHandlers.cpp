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

const std::string kNoConnectionText(MainApp::kNoConnection);

}  // namespace

void MainApp::NoteBattleTable(CallbackMessages replyCode, const Jid& table) {
    battleTables_[replyCode].push_back(SentFor{login_.load(), table.Str()});
}

bool MainApp::BattleReplyForRunningMatch(CallbackMessages replyCode) {
    auto& sent = battleTables_[replyCode];
    // Requests of an earlier login get no reply in this one.
    while (!sent.empty() && sent.front().login != login_.load())
        sent.pop_front();
    if (sent.empty())
        return true;  // nothing noted: the hub decides alone
    const std::string table = std::move(sent.front().table);
    sent.pop_front();
    auto* hub = Hub();
    if (hub != nullptr && hub->matchTableId(table))
        return true;
    Log::Infof("{} of table {} dropped: not the running match", CallbackName(replyCode), table);
    return false;
}

// Requests. A reply of each kind finds its table under its success code.

void MainApp::sendPlayerSpawnData(const Jid& tableId, const PlayerSpawnInfo& spawnInfo_) {
    NoteBattleTable(C::MSG_GET_PLAYER_SPAWN_SUCCESS, tableId);
    if (CanPost(C::MSG_GET_PLAYER_SPAWN_ERROR,
                PlayerSpawnErrorInfo{spawnInfo_.cardId, kNoConnectionText}))
        m_jabber->sendSpawnPlayer(tableId, spawnInfo_);
}

void MainApp::sendCharacterSavedData(const Jid& tableId, const SaveCharacterStruct& spawnInfo_) {
    NoteBattleTable(C::MSG_GET_PLAYER_SAVE_SUCCESS, tableId);
    if (CanPost(C::MSG_GET_PLAYER_SAVE_ERROR,
                PlayerSpawnErrorInfo{std::to_string(spawnInfo_.elementId), kNoConnectionText}))
        m_jabber->sendSavedCharacter(tableId, spawnInfo_);
}

void MainApp::sendTimeSyncData(const Jid& tableId, const std::string& timeDiffInfo_) {
    NoteBattleTable(C::MSG_GET_TIME_SYNC_SUCCESS, tableId);
    if (CanPost(C::MSG_GET_TIME_SYNC_ERROR, kNoConnectionText))
        m_jabber->setTimeSyncToServer(tableId, timeDiffInfo_);
}

void MainApp::sendCharacterDestroyedData(const Jid& tableId,
                                         const CharacterDestroyedInfo& destroyedInfo_) {
    NoteBattleTable(C::MSG_GET_CHARACTER_DESTROYED_SUCCESS, tableId);
    if (CanPost(C::MSG_GET_CHARACTER_DESTROYED_ERROR, kNoConnectionText))
        m_jabber->sendCharacterDestroyed(tableId, destroyedInfo_);
}

void MainApp::sendBuySpell(const Jid& tableId, std::int32_t diamondCost) {
    NoteBattleTable(C::MSG_BUY_SPELL_SUCCESS, tableId);
    if (CanPost(C::MSG_BUY_SPELL_ERROR, kNoConnectionText))
        m_jabber->setBuySpellToServer(tableId, diamondCost);
}

void MainApp::sendBuySaveCharSlot(const Jid& tableId, std::int32_t diamondCost) {
    NoteBattleTable(C::MSG_BUY_SAVE_CHAR_SLOT_SUCCESS, tableId);
    if (CanPost(C::MSG_BUY_SAVE_CHAR_SLOT_ERROR, kNoConnectionText))
        m_jabber->setBuySaveCharSloToServer(tableId, diamondCost);
}

void MainApp::sendUpgradeCharacterData(const std::string& characterId) {
    if (CanPost(C::MSG_CARD_UPGRADE_ERROR, kNoConnectionText, false))
        m_jabber->setUpgradeCharacterToServer(characterId);
}

void MainApp::sendCharacterSetToDefault(const std::string& defaultCharStr) {
    if (CanPost(C::MSG_SET_CHARACTER_DEFAULT_ERROR, kNoConnectionText, defaultCharStr))
        m_jabber->sendCharacterSetToDefault(defaultCharStr);
}

// Replies, to the head of the match model's incoming list.

void MainApp::HandlePlayerSpawnError(const CallbackValues& v) {
    const auto& error = v.At<PlayerSpawnErrorInfo>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_PLAYER_SPAWN_SUCCESS))
        hub->OnPlayerSpawnError(error);
}

void MainApp::HandlePlayerSpawnSuccess(const CallbackValues& v) {
    const auto& spawn = v.At<PlayerSpawnInfo>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_PLAYER_SPAWN_SUCCESS))
        hub->OnPlayerSpawnSuccess(spawn);
}

void MainApp::HandlePlayerSaveError(const CallbackValues& v) {
    const auto& error = v.At<PlayerSpawnErrorInfo>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_PLAYER_SAVE_SUCCESS))
        hub->OnPlayerSaveError(error);
}

void MainApp::HandlePlayerSaveSuccess(const CallbackValues& v) {
    const auto& saved = v.At<SaveCharacterStruct>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_PLAYER_SAVE_SUCCESS))
        hub->OnPlayerSaveSuccess(saved);
}

void MainApp::HandleCharacterDestroyedError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_CHARACTER_DESTROYED_SUCCESS))
        hub->OnCharacterDestroyedError(text);
}

void MainApp::HandleCharacterDestroyedSuccess(const CallbackValues& v) {
    const auto& upload = v.At<CharacterDestroyedInfo>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_CHARACTER_DESTROYED_SUCCESS))
        hub->OnCharacterDestroyedSuccess(upload);
}

void MainApp::HandleTimeSyncError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_TIME_SYNC_SUCCESS))
        hub->OnTimeSyncError(text);
}

void MainApp::HandleTimeSyncSuccess(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_GET_TIME_SYNC_SUCCESS))
        hub->OnTimeSyncSuccess(text);
}

void MainApp::HandleBuySpellSuccess(const CallbackValues& v) {
    const auto gems = v.At<std::int32_t>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_BUY_SPELL_SUCCESS))
        hub->OnBuySpellSuccess(gems);
}

void MainApp::HandleBuySpellError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_BUY_SPELL_SUCCESS))
        hub->OnBuySpellError(text);
}

void MainApp::HandleBuySaveCharSlotSuccess(const CallbackValues& v) {
    const auto gems = v.At<std::int32_t>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_BUY_SAVE_CHAR_SLOT_SUCCESS))
        hub->OnBuySaveCharSlotSuccess(gems);
}

void MainApp::HandleBuySaveCharSlotError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    auto* hub = Hub();
    if (hub != nullptr && BattleReplyForRunningMatch(C::MSG_BUY_SAVE_CHAR_SLOT_SUCCESS))
        hub->OnBuySaveCharSlotError(text);
}

// Pushes, to the tail of the match model's incoming list.

void MainApp::HandlePlayerSpawnReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayerSpawnReceived(v.At<PlayerSpawnInfo>(1));
}

void MainApp::HandlePlayerSpellReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayerSpellReceived(v.At<SpellReceivedInfoStruct>(1));
}

void MainApp::HandleStartGameReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnStartGameReceived(v.At<GameStartStruct>(1));
}

void MainApp::HandleTimeSyncReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->HandleTimeSyncReceived(v.At<std::int32_t>(1));
}

// The player's cards and arena.

void MainApp::HandlePlayerArenaChangedReceived(const CallbackValues& v) {
    const auto& arena = v.At<ArenaChangedStruct>(1);
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Message", arena.messageToShow, DialogType::GENERAL);
    GetInAppProductList();
}

void MainApp::HandleCardUpgradeSuccess(const CallbackValues& v) {
    const auto& upgrade = v.At<UpgradeCardInfoStruct>(1);
    // A reply without a readable balance keeps the one the player has.
    if (m_currentUser && upgrade.m_gems)
        m_currentUser->SetGems(*upgrade.m_gems);
    CharacterUIManager::Instance().UpdateCharacterData(upgrade);
}

void MainApp::HandleCardUpgradeError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    const bool buyGems = v.At<bool>(2);
    if (buyGems) {
        if (auto* shell = Seam<Shell>::Instance())
            shell->showDialog("Buy Gems", "Buy more gems from shop to upgrade your character.",
                              DialogType::GEMS_BUY);
    } else {
        NotifyGeneral(text);
    }
    if (auto* menu = Seam<MainMenuScreen>::Instance())
        menu->closePopUp();
}

void MainApp::HandleSetCharacterToDefaultError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    (void)v.At<std::string>(2);
    if (!text.empty())
        NotifyGeneral(text);
}

}  // namespace mavrel
