#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/ElementType.h"
#include "records/SpellType.h"

namespace mavrel {

// One deployed element of the lane battle: the player's deploy request, the
// server's deploy broadcast, a unit of the table snapshot, or a minion the
// battle releases. Fields keep the wire's names and order.
struct PlayerSpawnInfo {
    std::string playerId;
    std::int32_t spawnTime = 0;  // battle clock in ms (request); start tick once placed
    std::int32_t dtCount = 0;    // tick at which the server places the element
    SpellType spellType = SpellType::none;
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
    std::optional<std::vector<std::int32_t>> cardSelected;  // absent unless a request sets it
    bool isSavedCharacterSpawned = false;
    bool isAddedFromServer = false;
    std::int32_t spellDuration = 0;
    std::int32_t spellFactor = 0;
    std::int32_t serverSimulatedDTCount = 0;
    std::string combinaitonName;

    // Fills `cardIndex` from a card index text such as "4,7,9;1,2,3": the
    // part before the first ";", split at ",". When any piece is not a whole
    // number the list keeps its content and the result is false, so the
    // caller can log the refusal.
    bool SetCardIndexList(std::string_view text) {
        const std::string_view head = text.substr(0, text.find(';'));
        std::vector<std::int32_t> parsed;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = head.find(',', start);
            std::string_view piece = head.substr(
                start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) {
                piece.remove_prefix(1);
            }
            while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) {
                piece.remove_suffix(1);
            }
            if (!piece.empty() && piece.front() == '+') {
                piece.remove_prefix(1);
            }
            std::int32_t value = 0;
            const char* end = piece.data() + piece.size();
            auto [ptr, ec] = std::from_chars(piece.data(), end, value);
            if (piece.empty() || ec != std::errc() || ptr != end) {
                return false;
            }
            parsed.push_back(value);
            if (comma == std::string_view::npos) {
                break;
            }
            start = comma + 1;
        }
        cardIndex = std::move(parsed);
        return true;
    }
};

// The refusal of a deploy (or of a save) by the server.
struct PlayerSpawnErrorInfo {
    std::string characterId_;  // card id of the refused deploy, element id of a refused save
    std::string errorStr;
};

}  // namespace mavrel
