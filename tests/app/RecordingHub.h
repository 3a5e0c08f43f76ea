/*
 * These test doubles stand in for the match hub, the matchmaking screen and the main menu. Every
 * overridden call except the hub's table check becomes one string at the end of a public vector,
 * so a test can compare what was called, with which values and in what order. The hub also
 * remembers the table of the last snapshot, and its table check answers from that. Each double
 * keeps its own list, so the order of calls between two of them is not recorded.
 */
#pragma once

#include "app/MatchHub.h"
#include "app/Screens.h"

#include <string>
#include <vector>

namespace mavrel {

// A match hub that records each call as "operation:values" and runs a match
// for one table: the last snapshot's, or the one a test names.
class RecordingHub : public MatchHub {
public:
    // With no table running this is false for any id, an empty one included; without the first
    // test an empty id would equal the empty field.
    bool matchTableId(const std::string& tableId) override {
        return !running.empty() && tableId == running;
    }

    void OnMessageReceived(const Jid&, const std::string& text, MessageReceivedType,
                           bool) override {
        Add("message:" + text);
    }
    void OnTableInformationReceived(const ZolviGameTableInfoStruct& table) override {
        // Each snapshot replaces the running table, so a name set by a test lasts only until the
        // next one arrives.
        running = table.m_tableId;
        Add("table:" + table.m_tableId);
    }
    void OnTableSeatUpdateReceived(const std::string& tableId, const SeatInfoStruct& seat,
                                   bool killed) override {
        // Seat 3 of table t1 gives "seat:t1|3", and "seat:t1|3|killed" when the flag is set.
        Add("seat:" + tableId + "|" + std::to_string(seat.m_index) + (killed ? "|killed" : ""));
    }
    void OnTableLeaveReceived(const std::string& tableId, const std::string& player) override {
        Add("left:" + tableId + "|" + player);
    }
    void OnLeaderPlayerReceived(const std::string& tableId, const std::string& player) override {
        Add("leader:" + tableId + "|" + player);
    }
    // The second argument is left out of the line, so a test can check the table and the amount
    // here but not whose money changed.
    void handleTablePlayerMoneyUpdateReceived(const std::string& tableId, const std::string&,
                                              const std::string& money) override {
        Add("money:" + tableId + "|" + money);
    }
    void OnWinnerReceived(const ZolviGameResultStruct& result) override {
        Add("winner:" + result.m_tableId + "|" + result.unique_ID);
    }
    void OnPlayerLeaveTableSuccess(const PlayerLeaveStruct& leave) override {
        Add("leave:" + leave.tableId);
    }
    void OnPlayerLeaveTableError(const std::string& error) override { Add("leaveError:" + error); }
    void OnStartGameReceived(const GameStartStruct&) override { Add("start"); }
    // A pushed spawn and the reply to the client's own spawn carry the same struct; the two
    // prefixes let a test tell which path the message took.
    void OnPlayerSpawnReceived(const PlayerSpawnInfo& spawn) override {
        Add("spawnPush:" + spawn.cardId);
    }
    void OnPlayerSpawnSuccess(const PlayerSpawnInfo& spawn) override {
        Add("spawnReply:" + spawn.cardId);
    }
    void HandleTimeSyncReceived(std::int32_t tick) override { Add("tick:" + std::to_string(tick)); }
    void OnPlayAgainReceived(const Jid& table, const std::string& player) override {
        // The bare form drops the resource, so the expected line needs only the account part of
        // the table's address.
        Add("playAgainPush:" + table.BareJid().Str() + "|" + player);
    }
    void OnPlayAgainSuccess(const Jid& table) override {
        Add("playAgainReply:" + table.BareJid().Str());
    }
    void OnPlayAgainError(const Jid&, const std::string& error) override {
        Add("playAgainError:" + error);
    }
    void OnCancelRematchSuccess() override { Add("cancelRematchReply"); }
    void OnCancelRematchError(const std::string& e) override { Add("cancelRematchError:" + e); }
    void OnGetPlayerInfoError(const Jid& table, const std::string& player) override {
        // Unlike the play-again lines, this one keeps the address as Str gives it, not cut to its
        // bare form.
        Add("playerInfoError:" + table.Str() + "|" + player);
    }
    void OnPlayerSpawnError(const PlayerSpawnErrorInfo& error) override {
        Add("spawnError:" + error.characterId_ + "|" + error.errorStr);
    }
    void OnPlayerSaveError(const PlayerSpawnErrorInfo& error) override {
        Add("saveError:" + error.characterId_ + "|" + error.errorStr);
    }
    void OnCharacterDestroyedError(const std::string& error) override { Add("logError:" + error); }
    void OnCharacterDestroyedSuccess(const CharacterDestroyedInfo& upload) override {
        // The std::string is needed: both operands would otherwise be character pointers, which
        // cannot be added.
        Add(std::string("logReply:") + (upload.bToProcess ? "last" : "chunk"));
    }
    void OnTimeSyncError(const std::string& error) override { Add("syncError:" + error); }
    void OnBuySpellError(const std::string& error) override { Add("buySpellError:" + error); }
    void OnBuySaveCharSlotError(const std::string& error) override { Add("buySlotError:" + error); }
    void OnPlayerSpellReceived(const SpellReceivedInfoStruct& spell) override {
        Add("spellPush:" + std::to_string(spell.elementId));
    }
    void onGameChatActionSetError(const GameChatActionStruct& action) override {
        Add("chatError:" + action.m_tableId + "|" + action.m_action);
    }
    void onPurchaseThemeSuccess(std::int64_t cost) override {
        Add("themeBought:" + std::to_string(cost));
    }
    void buyGiftItemSuccess(std::int64_t cost) override {
        Add("giftBought:" + std::to_string(cost));
    }

    // The calls whose line starts with the prefix.
    std::vector<std::string> Calls(const std::string& prefix) const {
        // The lines are copied in call order. The prefix is plain text, so "leave" also finds
        // "leaveError:" lines, while "leave:" does not.
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c.starts_with(prefix))
                out.push_back(c);
        }
        return out;
    }

    // Empty means that no match runs. Nothing here empties it again after a snapshot; a test does
    // that itself.
    std::string running;
    std::vector<std::string> calls;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

// The words carry no prefix and no values beyond private or public, so tests compare whole
// entries.
class RecordingMatchMaking : public MatchMakingScreen {
public:
    void enableMatchMaking(bool isPrivate) override {
        calls.push_back(isPrivate ? "private" : "public");
    }
    void DeactivatePanel() override { calls.push_back("deactivatePanel"); }
    void HideScreen() override { calls.push_back("hideScreen"); }
    void KeepAcrossScenes() override { calls.push_back("keep"); }
    std::vector<std::string> calls;
};

// The player's id is part of the scene-change line, so a test sees for whom the scene was changed.
class RecordingMainMenu : public MainMenuScreen {
public:
    void changeScene(const std::string& playerId) override {
        calls.push_back("changeScene:" + playerId);
    }
    void closePopUp() override { calls.push_back("closePopUp"); }
    std::vector<std::string> calls;
};

}  // namespace mavrel
