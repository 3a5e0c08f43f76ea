#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// One hand type a player formed in a battle.
struct cardInfoStruct {
    std::string hand_Name;  // display name, may contain blanks
    std::int32_t usedCount = 0;
    std::vector<std::int32_t> cardIndex{};  // the indexes of its cards
};

// One player's part of a battle result.
struct ZolviGamePlayerStruct {
    std::string m_playerId;  // bare address text
    std::string m_score;     // as the server sent it
    std::vector<cardInfoStruct> cardUsedInfo;
    std::int32_t m_playerIndex = 0;  // seat index
    std::string m_winAmount{};
    std::vector<std::string> m_cards{};   // three-card results only
    std::vector<std::string> oldCards{};  // three-card results only
};

// The battle result the server pushes at the end of a battle.
struct ZolviGameResultStruct {
    std::string unique_ID;
    std::string m_winAmount;  // a loss carries a minus sign
    std::string draw;         // non-empty when the battle ended in a draw
    std::string m_winnerPlayerId;
    std::vector<ZolviGamePlayerStruct> m_players;  // one per seat
    std::string m_tableId{};                       // bare address of the table
    std::string m_winReason{};                     // three-card results only
};

}  // namespace mavrel
