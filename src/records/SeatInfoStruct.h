#pragma once

#include "records/playerInfo.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// One seat of a table, from the snapshot or a seat update. An empty
// m_playerJid is an empty seat.
struct SeatInfoStruct {
    std::int32_t m_index = 0;
    std::string m_playerJid;
    std::string m_playerName;
    std::string m_playerImageUrl;
    std::string m_playerVcardHash;
    std::string m_level;
    std::string m_money = "0";
    std::string m_gems = "0";
    bool m_hasCards = false;
    std::string m_rank;
    std::string m_killMessage;
    bool OppoLeft = false;
    bool m_spellsAvialable = false;
    bool m_cardInfoAvialable = false;
    std::string m_event;
    std::int32_t cameraAngle = 0;
    std::int32_t score = 0;
    std::int32_t deadCharCount = 0;
    std::int32_t m_saveCharSlotAvaialble = 0;
    std::string m_spellPriceCSV;
    std::string m_saveCharCSV;
    std::int32_t winCount = 0;
    std::string message;
    std::string lastCardId;
    std::vector<playerInfo> allAvailableCharacterList;
    // Card index and the tick at which that card opens, in the order the
    // table gave them: cards that open at the same tick are dealt in this
    // order (the tutorial's opening hand depends on it). A card is listed once.
    std::vector<std::pair<std::int32_t, std::int32_t>> cardSequenceList;
    std::vector<std::int32_t> availableSpells;
    std::vector<std::int32_t> savedCharactersList;
};

}  // namespace mavrel
