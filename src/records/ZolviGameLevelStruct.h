#pragma once

#include <string>

namespace mavrel {

// One level of the older table game's level list.
struct ZolviGameLevelStruct {
    std::string m_bootVal;  // a decimal whole number
    // The table's limits as the server wrote them; initialised, so a list
    // naming only the boot stays complete.
    std::string m_numBlinds = {};
    std::string m_maxBet = {};
    std::string m_potlimit = {};
    std::string usercanjoin = {};
};

}  // namespace mavrel
