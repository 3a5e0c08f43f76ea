#pragma once

#include "records/ChestSlot.h"

#include <cstdint>
#include <optional>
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
    std::string m_winReason;
    std::vector<std::string> m_cards;  // three-card results only
    std::int32_t m_dealerRefund = 0;
    std::vector<std::string> oldCards;  // three-card results only
    std::int32_t winCount = 0;
};

// The battle result the server pushes at the end of a battle.
struct ZolviGameResultStruct {
    std::string unique_ID;
    std::string m_winAmount;  // a loss carries a minus sign
    std::string draw;         // non-empty when the battle ended in a draw
    std::string m_winnerPlayerId;
    std::vector<ZolviGamePlayerStruct> m_players;  // one per seat
    std::string m_tableId;                         // bare address of the table
    std::int32_t chestCount = 0;                   // 1 when a chest was won
    std::int32_t tournamentWinCount = -1;
    std::int32_t tournamentLoseCount = -1;
    std::int64_t m_timeout = 0;
    bool m_isForcedShow = false;
    std::string m_winReason;
    bool m_displayResult = false;
    bool isTournament = false;
    std::optional<ChestSlot> m_winChestDetails;
};

// Who won, in the result push the client never listens for.
struct ResultInfo {
    std::string playerIdWon;
};

}  // namespace mavrel
