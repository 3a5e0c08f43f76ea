#pragma once

#include "records/PlayerSpawnInfo.h"
#include "records/PlayerTurn.h"
#include "records/SeatInfoStruct.h"
#include "records/SpellType.h"
#include "records/ZolviGameResultStruct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// The table snapshot a match is built from: tuning values, seats, the units
// on the field and, once decided, the win state. One per push; read-only for
// everyone after the listener raised it.
struct ZolviGameTableInfoStruct {
    std::string m_tableId;
    std::string m_tableType;
    std::string m_maxPlayers;
    std::string m_bootValue;
    std::int32_t totalCharactersSpawned = 0;
    std::string m_tableLevel;
    std::int32_t nextCardUnlockTime = 1000;
    std::int64_t m_tableTimeout = 0;
    PlayerTurn playerTurn;
    std::string m_tableState;
    std::vector<SeatInfoStruct> m_seats;
    std::int32_t cameraAngle = 0;
    std::int32_t cardsUnlocked = 0;
    std::int32_t cardUsed = 0;
    std::int32_t startDT = 0;
    std::int64_t totalGameTime = 0;
    std::int32_t arenaId = 0;
    std::int32_t deltaTime = 0;
    std::int32_t allowedScoreDiffForGameOver = 50;
    // Field spells first, then field characters, each in push order.
    std::vector<PlayerSpawnInfo> characterList;
    std::vector<SpellType> SpellList;
    // 0 keeps the battle's built-in value.
    std::int32_t fight_distance = 0;
    std::int32_t sync_time_for_delay = 0;
    std::int32_t max_simulation_time_diff = 0;
    std::int32_t allowed_dt_diff = 0;
    ZolviGameResultStruct winnerState;
};

}  // namespace mavrel
