/*
 * Holds one betting turn and its two enums; a default turn has zero times and amounts, empty
 * texts, no button and no chips.
 */
#pragma once

#include <cstdint>
#include <string>

namespace mavrel {

enum class ShowSideShowState : std::int32_t {
    NO_BUTTON = 0,
    SHOW_BUTTON = 1,
    // The values are exclusive states, not flags: 3 is BET_SHOW_BUTTON, not SHOW_BUTTON and
    // SIDESHOW_BUTTON together.
    SIDESHOW_BUTTON = 2,
    BET_SHOW_BUTTON = 3,
};

enum class ChipsState : std::int32_t {
    NO_CHIPS = 0,
    NEED_CHIPS = 1,
    GET_CHIPS = 2,
};

// One turn of a deal's betting in the three-card game.
struct PlayerTurn {
    std::int64_t m_timeoutStartTime = 0;
    std::int64_t m_timeoutEndTime = 0;
    std::string m_index;
    std::int32_t m_minChaal = 0;
    std::int32_t m_maxChaal = 0;
    std::int32_t m_incChaal = 0;
    std::int32_t m_dealerMoney = 0;
    ShowSideShowState m_showSideShowState = ShowSideShowState::NO_BUTTON;
    std::string m_previousPlayer;
    std::string m_chipsInfo;
    ChipsState m_chipsState = ChipsState::NO_CHIPS;
};

}  // namespace mavrel
