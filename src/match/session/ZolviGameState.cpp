/*
 * Turns a snapshot's table-state text into a match state by searching a small fixed table from top
 * to bottom.
 */
#include "match/session/ZolviGameState.h"

#include "match/battle/GameConst.h"

#include <array>
#include <utility>

namespace mavrel {

ZolviGameState GameStateFromTableState(std::string_view state) {
    using S = ZolviGameState;
    // The row count is part of the type: a new row needs the 10 raised too, or the initialiser
    // does not compile.
    static constexpr std::array<std::pair<std::string_view, ZolviGameState>, 10> kStates = {{
        {"declare_winners", S::GAMESTATE_GAME_RESULT},
        {"force_declare_winners", S::GAMESTATE_GAME_RESULT},
        {"declare_winners_only_one_player_left", S::GAMESTATE_GAME_RESULT},
        {"destroy", S::GAMESTATE_GAME_DESTROY},
        {"reset_table", S::GAMESTATE_TABLECREATED},
        {"rematch", S::GAMESTATE_GAME_REMATCH},
        {"send_start_time", S::GAMESTATE_GAME_SEND_START_PING},
        {"recalculate_state", S::GAMESTATE_GAME_RUNNING},
        {GameConst::table_state_game_started, S::GAMESTATE_GAME_RUNNING},
        {GameConst::table_state_game_tutorial, S::GAMESTATE_TUTORIAL},
    }};
    for (const auto& [text, value] : kStates)
        if (text == state)
            return value;
    // "reset_table" gives this same state, so a caller cannot tell it from unknown or empty text.
    return S::GAMESTATE_TABLECREATED;
}

}  // namespace mavrel
