#pragma once

#include <cstdint>
#include <vector>

#include "match/battle/BattleSide.h"
#include "records/PlayerSpawnInfo.h"

namespace mavrel {

// The table values the battle takes from a snapshot (or from the tutorial).
struct BattleSetup {
    std::int32_t deltaTime = 0;  // tick length in ms
    std::int32_t startDT = 0;    // tick from which a joined battle resumes
    std::int32_t allowedScoreDiffForGameOver = BattleTuning::DEFAULT_SCORE_DIFF_FOR_GAMEOVER;
    // Overrides of the tuning values; 0 keeps the built-in value.
    std::int32_t max_simulation_time_diff = 0;
    std::int32_t allowed_dt_diff = 0;
    std::int32_t sync_time_for_delay = 0;
    std::int32_t fight_distance = 0;
    std::int32_t cameraAngle = 0;  // of my seat: non-zero makes me walk BACKWARD
    bool tutorial = false;
    BattleSide me;
    BattleSide opponent;
    std::vector<PlayerSpawnInfo> characterList;  // units and spells on the field now
};

}  // namespace mavrel
