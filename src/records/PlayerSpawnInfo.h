#pragma once

#include "records/ElementType.h"
#include "records/IndexList.h"
#include "records/SpellType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// One deployed battle element, character or spell: a deploy request, its
// reply, the server's broadcast or a unit of the table snapshot.
struct PlayerSpawnInfo {
    std::string playerId;
    std::int32_t spawnTime = 0;
    std::int32_t dtCount = 0;
    SpellType spellType = SpellType::NONE;
    ElementType elementType = ElementType::character;
    std::int32_t buildingId = 0;
    std::string cardId;
    std::vector<std::int32_t> cardIndex;
    std::int32_t elementId = 0;
    std::string opponentId;
    std::string state;
    std::int32_t health = 0;
    std::int32_t distanceCovered = 0;
    float distanceCoveredByStartOfCurrentState = 0;
    std::int32_t timeByStartOfCurrentState = 0;
    // Absent unless a deploy request supplies it.
    std::optional<std::vector<std::int32_t>> cardSelected;
    bool isSavedCharacterSpawned = false;
    bool isAddedFromServer = false;
    std::int32_t spellDuration = 0;
    std::int32_t spellFactor = 0;
    std::int32_t serverSimulatedDTCount = 0;
    std::string combinaitonName;

    // Fills cardIndex from "4,7,9" (text after a ";" is ignored). A piece
    // that is not a whole number keeps the old list and gives false.
    bool SetCardIndexList(std::string_view text);
};

inline bool PlayerSpawnInfo::SetCardIndexList(std::string_view text) {
    return ParseIndexList(text, cardIndex);
}

}  // namespace mavrel
