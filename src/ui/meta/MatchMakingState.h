#pragma once

namespace mavrel::matchmaking {

// Only PUBLIC_TABLE and PRIVATE_TABLE are ever entered.
enum class MatchMakingState {
    PUBLIC_TABLE = 0,
    PRIVATE_TABLE = 1,
    FACEBOOK_SELECTED = 2,
    WATSAPP_SELECTED = 3,
    FB_REQUEST_SEND = 4,
    OPPONENT_FOUND = 5,
};

}  // namespace mavrel::matchmaking
