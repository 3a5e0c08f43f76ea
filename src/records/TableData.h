#pragma once

#include <cstdint>
#include <string>

namespace mavrel {

// What a join or create request carries, and what a create reply gives back.
struct TableData {
    std::string playerId;  // the challenged player (create)
    std::string tableId_;
    std::string bootValue_;
    std::string playerMoney_;
    std::string maxPlayers_;
    std::int32_t index_ = 0;
    bool fast_ = false;
    bool noLimitTable_ = false;
    std::string defaultCharStr;  // the deck: default character ids joined by ","
    bool isTournament = false;
};

}  // namespace mavrel
