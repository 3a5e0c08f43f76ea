#pragma once

#include "session/game/GameWiring.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mavrel {

// One row: makes the id's task (or one listener), wires and starts it.
using GameRow = void (*)(const GameWiring& w);

// The game client's dispatch: which ids 35 to 108 go to the engine, and for
// the others the row that makes their task; beside it the push listeners in
// their start order. Each request family fills its rows and listener slots
// from a file of its own (TableFamily.cpp, BattleFamily.cpp, ...); an id the
// game client handles whose family has not filled it yet is logged as not
// yet handled.
class GameDispatchTable {
public:
    static constexpr std::int32_t kFirstId = 35;
    static constexpr std::int32_t kLastId = 108;
    static constexpr int kListenerSlots = 28;

    // The table of the process, filled by every family once.
    static const GameDispatchTable& Instance();

    // Fills the row of an id the game client handles; a second row for the
    // same id or a row for an engine id throws std::logic_error.
    void Add(std::int32_t id, GameRow row);
    // Fills listener slot 1 to 28 (its place in the start order).
    void AddListener(int slot, GameRow row);

    // Ids outside 35..108 and the engine's rows.
    static bool ForEngine(std::int32_t id);
    // nullptr for an engine id or one not filled yet.
    GameRow Row(std::int32_t id) const;
    GameRow Listener(int slot) const;

    // Ids the game client handles whose rows are still missing, in order.
    std::vector<std::int32_t> NotYetHandled() const;
    // Listener slots still empty.
    std::vector<int> ListenersNotYetStarted() const;

private:
    GameDispatchTable();

    std::array<GameRow, kLastId - kFirstId + 1> rows_{};
    std::array<GameRow, kListenerSlots> listeners_{};
};

// The families, one file each.
void AddTableFamily(GameDispatchTable& table);
void AddBattleFamily(GameDispatchTable& table);
void AddMetaFamily(GameDispatchTable& table);
void AddSocialFamily(GameDispatchTable& table);
void AddDormantFamily(GameDispatchTable& table);

}  // namespace mavrel
