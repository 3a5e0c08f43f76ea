#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/battle/GameConst.h"
#include "records/playerInfo.h"

namespace mavrel {

// What the battle keeps of one player: the fields of the match player it
// reads and writes (scores, dead cards, saved characters) and his unit
// definitions. The battle works on its own copy; the controller copies
// results back to the match player.
struct BattleSide {
    std::string playerId;  // the owner's address text, as spawn records carry it
    std::int32_t m_index = 0;
    std::int32_t score = 0;  // base score from the seat
    std::array<std::int32_t, GameConst::lane_count> ScoreLaneWise{};
    std::int32_t FinalScore = 0;
    std::vector<std::string> DeadCharacterId;
    std::int32_t deadCharCount = 0;
    std::vector<std::int32_t> savedCharacterList;
    std::vector<playerInfo> allAvailableCharacterList;

    const playerInfo* getPlayerInfoOfType(std::int32_t elementId) const {
        for (const playerInfo& info : allAvailableCharacterList) {
            if (info.elementId == elementId) {
                return &info;
            }
        }
        return nullptr;
    }
    void calculateTotalScore() {
        FinalScore = score;
        for (std::int32_t lane : ScoreLaneWise) {
            FinalScore += lane;
        }
    }
    void removeFromSavedCharList(std::int32_t id) {
        for (auto it = savedCharacterList.begin(); it != savedCharacterList.end(); ++it) {
            if (*it == id) {
                savedCharacterList.erase(it);
                return;
            }
        }
    }
};

}  // namespace mavrel
