#pragma once

#include <cstdint>
#include <string>

namespace mavrel {

// What leaving a table gives back; the counts stay -1 outside a tournament.
struct PlayerLeaveStruct {
    std::string tableId;
    bool isTournament = false;
    std::int32_t tournamentWinCount = -1;
    std::int32_t tournamentLoseCount = -1;
};

}  // namespace mavrel
