#pragma once

#include <string>

namespace mavrel {

// The table blocked or unblocked a player's chat.
struct GameChatActionStruct {
    std::string m_tableId;
    std::string m_playerId;
    std::string m_action;  // "block", "unblock" or ""
    std::string m_error;   // "" on an error reply
};

}  // namespace mavrel
