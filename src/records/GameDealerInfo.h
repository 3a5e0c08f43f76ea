#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace mavrel {

// A table dealer and one event about it (a tip, a message, a failed
// request). The tasks fill only the table, message, player, tip and error
// texts; the rest travels as it is.
struct GameDealerInfo {
    std::string m_tableId;  // bare address of the table
    std::string m_message;
    std::string m_playerid;
    std::string m_playerName;
    std::string m_dealerName;
    std::string m_imageUrl;
    std::string m_buyVal;
    std::string m_tips;  // a decimal whole number
    std::int64_t m_dealingSince = 0;
    std::string m_tipValue;
    std::string m_error;
    std::string m_dealerCost;
    std::int32_t m_minTip = 0;

    GameDealerInfo copy() const { return *this; }

    // Adds a tip to the total; a total that is not a whole number counts as 0.
    void AddTip(std::int32_t tipValue) {
        std::int64_t total = 0;
        const char* last = m_tips.data() + m_tips.size();
        auto [ptr, ec] = std::from_chars(m_tips.data(), last, total);
        if (ec != std::errc() || ptr != last)
            total = 0;
        m_tips = std::to_string(total + tipValue);
    }
};

}  // namespace mavrel
