#pragma once

#include <string>

#include "match/battle/BattleSetup.h"
#include "records/ZolviGameTableInfoStruct.h"

namespace mavrel {

// The battle's view of a table snapshot, seen from the seat of `isMine`
// (true for the seat whose player address is the local player). The client
// and the test server both build their battles through this, so they read
// the same snapshot the same way.
template <typename IsMine>
BattleSetup BattleSetupFromTable(const ZolviGameTableInfoStruct& table, IsMine isMine) {
    BattleSetup setup;
    setup.deltaTime = table.deltaTime;
    setup.startDT = table.startDT;
    setup.allowedScoreDiffForGameOver = table.allowedScoreDiffForGameOver;
    setup.max_simulation_time_diff = table.max_simulation_time_diff;
    setup.allowed_dt_diff = table.allowed_dt_diff;
    setup.sync_time_for_delay = table.sync_time_for_delay;
    setup.fight_distance = table.fight_distance;
    setup.characterList = table.characterList;
    for (const SeatInfoStruct& seat : table.m_seats) {
        const bool mine = isMine(seat.m_playerJid);
        BattleSide& side = mine ? setup.me : setup.opponent;
        side.playerId = seat.m_playerJid;
        side.m_index = seat.m_index;
        side.score = seat.score;
        side.deadCharCount = seat.deadCharCount;
        side.savedCharacterList = seat.savedCharactersList;
        side.allAvailableCharacterList = seat.allAvailableCharacterList;
        if (mine) {
            setup.cameraAngle = seat.cameraAngle;
        }
    }
    return setup;
}

}  // namespace mavrel
