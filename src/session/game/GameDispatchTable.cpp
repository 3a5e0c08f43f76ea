/*
 * Builds the process-wide table that maps request ids and listener slots to functions, and answers
 * lookups on it. The constructor lets each family fill its part; afterwards callers can only read,
 * since Instance hands out a const reference. Add and Row ask ForEngine first, so an id kept for
 * the engine never holds a row.
 */
#include "session/game/GameDispatchTable.h"

#include "session/JabberMessageType.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mavrel {

namespace {
// The ids in 35..108 the engine runs or ignores.
constexpr std::int32_t kEngineIds[] = {
    MSG_SEND_INVITE_RESPONSE,
    MSG_GET_GAME_INVITATIONS_LIST,
    MSG_GET_ACTIVE_TABLE,
    MSG_REJOIN_TABLE,
    MSG_GET_PROMOTIONAL_GAMES,
    MSG_SET_FACEBOOK_INVITATION,
    MSG_GET_ROSTER_LIST,
    MSG_GET_PDMS,
    MSG_CHANGE_PERIODIC_PING,
    MSG_PAYMENT_RECEIPT,
    MSG_BET_SET,
    MSG_SHOW_REPLY_CARDS,
    MSG_SIDESHOW_REPLY_ZolviGame_CARDS,
    MSG_SIDE_SHOW_ZolviGame_CARDS,
    MSG_SHOW_ZolviGame_CARDS,
    MSG_JOIN_VARIATION_TABLE,
    MSG_SELECT_VARIATION,
    MSG_SEND_ACTION,
    MSG_GET_TOURNAMENT,
};
}  // namespace

GameDispatchTable::GameDispatchTable() {
    // Both arrays start out all null, which is how Add and AddListener tell a free place from a
    // taken one.
    AddTableFamily(*this);
    AddBattleFamily(*this);
    AddMetaFamily(*this);
    AddSocialFamily(*this);
    AddDormantFamily(*this);
}

const GameDispatchTable& GameDispatchTable::Instance() {
    // Built on the first call, and once even if threads race for it. If a family throws, no table
    // is kept and the next call builds again.
    static const GameDispatchTable table;
    return table;
}

bool GameDispatchTable::ForEngine(std::int32_t id) {
    if (id < kFirstId || id > kLastId)
        return true;
    return std::find(std::begin(kEngineIds), std::end(kEngineIds), id) != std::end(kEngineIds);
}

void GameDispatchTable::Add(std::int32_t id, GameRow row) {
    if (ForEngine(id))
        throw std::logic_error("request " + std::to_string(id) + " belongs to the engine");
    // ForEngine has refused ids out of range, so the index fits the array: 35 gives 0 and 108
    // gives 73.
    GameRow& slot = rows_[static_cast<std::size_t>(id - kFirstId)];
    if (slot != nullptr)
        throw std::logic_error("request " + std::to_string(id) + " has a row already");
    slot = row;
}

void GameDispatchTable::AddListener(int slot, GameRow row) {
    if (slot < 1 || slot > kListenerSlots)
        throw std::logic_error("no listener slot " + std::to_string(slot));
    GameRow& place = listeners_[static_cast<std::size_t>(slot - 1)];
    if (place != nullptr)
        throw std::logic_error("listener slot " + std::to_string(slot) + " is taken");
    place = row;
}

GameRow GameDispatchTable::Row(std::int32_t id) const {
    if (ForEngine(id))
        return nullptr;
    return rows_[static_cast<std::size_t>(id - kFirstId)];
}

GameRow GameDispatchTable::Listener(int slot) const {
    // A lookup out of range yields nullptr, where AddListener throws.
    if (slot < 1 || slot > kListenerSlots)
        return nullptr;
    return listeners_[static_cast<std::size_t>(slot - 1)];
}

std::vector<std::int32_t> GameDispatchTable::NotYetHandled() const {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = kFirstId; id <= kLastId; ++id) {
        // Row returns nullptr for engine ids too; without the ForEngine test they would be listed
        // as missing.
        if (!ForEngine(id) && Row(id) == nullptr)
            ids.push_back(id);
    }
    return ids;
}

std::vector<int> GameDispatchTable::ListenersNotYetStarted() const {
    std::vector<int> slots;
    for (int slot = 1; slot <= kListenerSlots; ++slot) {
        if (Listener(slot) == nullptr)
            slots.push_back(slot);
    }
    return slots;
}

}  // namespace mavrel
