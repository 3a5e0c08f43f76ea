#pragma once

#include <cstdint>
#include <string_view>

namespace mavrel {

// The match model's state; the battle's own tick state is another.
enum class ZolviGameState : std::int32_t {
    GAMESTATE_TABLECREATED = 0,
    GAMESTATE_GAME_SEND_START_PING = 1,
    GAMESTATE_GAME_RUNNING = 2,
    GAMESTATE_GAME_RESULT = 3,
    GAMESTATE_GAME_REMATCH = 4,
    GAMESTATE_GAME_DESTROY = 5,
    GAMESTATE_TUTORIAL = 6,
};

// The state a snapshot's table-state text starts a match in (exact,
// case-sensitive; anything else is a table just created).
ZolviGameState GameStateFromTableState(std::string_view state);

}  // namespace mavrel
