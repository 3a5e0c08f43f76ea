#pragma once

#include <string>
#include <vector>

namespace mavrel {

// The winning hand of a seat.
struct WiningInfoStruct {
    std::vector<std::string> m_kickers;
    std::vector<std::string> m_cards;
    std::string m_handInfo;
};

struct WinningPlayersStruct {
    std::string m_wonamount;
    std::vector<std::string> m_cards;
    WiningInfoStruct m_winningInfoStruct;
};

// How a deal's winnings went.
struct MoneyDistributionStruct {
    std::string m_tableId;
    std::vector<WinningPlayersStruct> m_seats;
};

}  // namespace mavrel
