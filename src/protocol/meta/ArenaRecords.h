#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// One arena. A text the reply lacks is "".
struct GetArenaDetailStruct {
    // The character ids of "3,7;9": the first ";" piece, each part a whole
    // number; a part that is not one leaves the list as it was (logged).
    void SetCharIdList(std::string_view CharIdString);

    std::int32_t id = 0;
    std::string name;
    std::string comngSoon;  // "csoon" for an arena coming soon
    std::string imgUrl;
    std::string unlockCoin;
    std::vector<std::int32_t> characterId;
};

// The server moved the player to another arena.
struct ArenaChangedStruct {
    std::int32_t newArenaId = 0;
    std::string messageToShow;
};

}  // namespace mavrel
