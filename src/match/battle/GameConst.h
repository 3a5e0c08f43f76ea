#pragma once

#include <cstdint>
#include <string_view>

namespace mavrel {

// The battle's fixed numbers. Distances are milli-units along a lane.
struct GameConst {
    static constexpr int lane_count = 3;
    static constexpr std::int64_t FIGHT_DISTANCE = 1000;
    // The starting smallest gap of the fight pairing (INT_MAX is a macro).
    static constexpr std::int64_t INT_MAX_GAP = 99999999;
    static constexpr std::int64_t TOTAL_LANE_DIST = 9379;
    static constexpr int LOG_LINE_TO_SEND = 50;
    static constexpr int TOTAL_CHARACTERS_ALLOWED = 17;

    // The server's words for a unit's state; the client reads none of them.
    static constexpr std::string_view serverStateFighting = "fighting";
    static constexpr std::string_view serverStateMoving = "moving";
    static constexpr std::string_view serverStateBlocked = "blocked";
    static constexpr std::string_view serverStateDeath = "death";
    // The tag of a unit's speed-up effect object.
    static constexpr std::string_view powerUpAnimTag = "powerup";
    static constexpr std::string_view myTroopsTag = "myarmy";
    static constexpr std::string_view opponentTroopsTag = "opponentarmy";
    static constexpr std::string_view invisibleTag = "invisible";
    static constexpr std::string_view buildingTag = "building";
    // The table state texts of a running battle and of the tutorial battle
    // (the server spells the latter so).
    static constexpr std::string_view table_state_game_started = "game_started";
    static constexpr std::string_view table_state_game_tutorial = "tutorail";
    // Set to 1 once the tutorial battle was played on this device.
    static constexpr std::string_view showTutorialPlayerPref = "showtutorial";
};

// How a spell reaches its lane; every spell of the game is IMMEDIATE.
enum class DeployType : std::int32_t { IMMEDIATE = 0, TRAVEL = 1 };

// Where a unit comes from or what it aims at; no definition names one yet.
enum class PlayerOrigin : std::int32_t { GROUND = 0, AIR = 1, BUILDING = 2, SPELL = 3 };

// Tuning defaults of the battle; the table may override the first four.
struct BattleTuning {
    static constexpr std::int32_t MAX_SIMUL_TIME_DIFF_DT = 30;
    static constexpr std::int32_t ALLOWED_DT_DIFF_CLIENT_SERVER = 15;
    static constexpr std::int32_t SYNC_TIME_FOR_DELAY = 50;
    static constexpr std::int32_t FIGHT_DISTANCE = 1000;
    static constexpr std::int32_t MIN_DT_DIFFERENCE_TO_REFLECT_UI = 5;
    static constexpr std::int32_t DEFAULT_SCORE_DIFF_FOR_GAMEOVER = 50;
    // Beyond this many ticks in one frame the rest run in the next frames, so
    // a long stall never freezes the screen.
    static constexpr int MAX_TICKS_PER_FRAME = 1500;
    // How long a lag pause waits before the lobby check.
    static constexpr std::int64_t LAG_WAIT_MS = 10000;
};

enum class DirectionEnum : std::int32_t { FORWARD = 0, BACKWARD = 1 };

enum class GameState : std::int32_t {
    START = 0,
    READY = 1,
    RUNNING = 2,
    PAUSE = 3,
    RESULT = 4,
    KILL = 5,
};

// Six buildings, three per side; building b faces b+3 (or b-3) across lane
// ((b-1) mod 3)+1.
struct BattleGeometry {
    static bool IsBuilding(std::int32_t b) { return b >= 1 && b <= 6; }
    static int getLaneIdFromBuidlingId(std::int32_t b) {
        return IsBuilding(b) ? static_cast<int>((b - 1) % 3) + 1 : 0;
    }
    static std::int32_t getOppositeBuildingId(std::int32_t b) {
        if (b >= 1 && b <= 3) {
            return b + 3;
        }
        if (b >= 4 && b <= 6) {
            return b - 3;
        }
        return 0;
    }
    static std::int32_t getNextBuildingId(std::int32_t b) {
        if (b < 4) {
            return b + 1 > 3 ? 1 : b + 1;
        }
        return b + 1 > 6 ? 4 : b + 1;
    }
    // Our scene's layout, in milli-units: buildings 1..3 stand at z 0 and
    // 4..6 across the lane at z TOTAL_LANE_DIST, lanes 2000 apart along x.
    static std::int64_t BuildingX(std::int32_t b) {
        return (getLaneIdFromBuidlingId(b) - 2) * std::int64_t{2000};
    }
    static std::int64_t BuildingZ(std::int32_t b) {
        return b >= 4 ? GameConst::TOTAL_LANE_DIST : 0;
    }
};

}  // namespace mavrel
